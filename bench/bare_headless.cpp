// The yardstick for the game's headless start-up: a bare program that opens an SQLite file with a
// key-value table, reads it, steps a Box2D world with one body once, writes one line and quits.
// scripts/bench times it beside `quillby --headless`. Usage: bare_headless FILE
#include <box2d/box2d.h>
#include <sqlite3.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    sqlite3* db = nullptr;
    if (sqlite3_open(argv[1], &db) != SQLITE_OK) return 1;
    sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, type TEXT, value)", nullptr,
                 nullptr, nullptr);
    int rows = 0;
    sqlite3_exec(db, "SELECT key, type, value FROM entries", [](void* count, int, char**, char**) {
        ++*static_cast<int*>(count);
        return 0;
    }, &rows, nullptr);
    sqlite3_close(db);

    b2World world(b2Vec2(0.0f, -9.81f));
    b2BodyDef def;
    def.type = b2_dynamicBody;
    b2Body* body = world.CreateBody(&def);
    b2CircleShape circle;
    circle.m_radius = 0.5f;
    body->CreateFixture(&circle, 1.0f);
    world.Step(1.0f / 50.0f, 8, 3);
    std::printf("{\"rows\": %d}\n", rows);
    return 0;
}
