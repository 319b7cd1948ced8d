// Content files: typed reads, and errors that name the file, the field path and what was expected.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>

#include "platform/ContentFile.h"
#include "../support/StoreTestSupport.h"

namespace qb {
namespace {

// Inline JSON goes through ContentFile::Parse, and the values below root() are reached with [] and
// read through typed readers. Reads that must fail run inside ErrorOf, which turns the thrown
// ContentError into text, so a test can compare the message word for word. The name given to Parse
// comes back as the prefix of those messages. Loading from disk is tested separately, in a
// temporary folder.
constexpr const char* kFile = "content/test.json";

// Catches ContentError alone; another exception type passes through and fails the test. A read
// that succeeds gives "no error", which matches none of the expected messages, so a missing throw
// shows up as a plain text mismatch.
std::string ErrorOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const ContentError& error) {
        return error.what();
    }
    return "no error";
}

TEST(ContentFile, ReadsTypedValuesAlongPaths) {
    const ContentFile file = ContentFile::Parse(
        kFile, R"({"name": "Pip", "speed": 2.5, "count": 3, "on": true, "list": [{"id": "a"}, {"id": "b"}]})");
    const ContentFile::Value root = file.root();
    EXPECT_EQ(root["name"].Name(), "Pip");
    EXPECT_FLOAT_EQ(root["speed"].Number(), 2.5f);
    EXPECT_FLOAT_EQ(root["count"].Number(), 3.0f);
    // The bound itself is excluded: 3 passes here, while 0 is refused in the next test.
    EXPECT_EQ(root["count"].WholeNumberAbove(0), 3);
    EXPECT_TRUE(root["on"].Flag());
    const auto list = root["list"].Elements();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1]["id"].Text(), "b");
    EXPECT_EQ(list[1]["id"].path(), "list[1].id");
    EXPECT_TRUE(root.Has("list"));
    EXPECT_FALSE(root.Has("missing"));
}

TEST(ContentFile, ErrorsNameTheFileThePathAndTheExpectation) {
    // 4294967296 is 2 to the power of 32, one past the largest unsigned 32-bit number. Cut down to
    // 32 bits it would read as 0, so the reader has to check the range before it converts.
    const ContentFile file = ContentFile::Parse(
        kFile, R"({"list": [{"n": 1}, {"n": 0}, {"n": 2.5}, {"n": "7"}, {"n": 4294967296}], "name": "", "flag": 1})");
    const auto list = file.root()["list"].Elements();
    struct Case {
        std::function<void()> read;
        std::string message;
    };
    // The whole lookup sits inside each lambda because [] may throw as well as the reader. The
    // path stops at the value that broke the expectation: asking list[0].n, a number, for "deeper"
    // blames list[0].n and mentions the field in the text.
    const Case cases[] = {
        {[&] { list[1]["n"].WholeNumberAbove(0); }, "content/test.json: list[1].n: expected a whole number above 0"},
        {[&] { list[2]["n"].WholeNumberAbove(0); }, "content/test.json: list[2].n: expected a whole number above 0"},
        {[&] { list[3]["n"].WholeNumber(); },
         "content/test.json: list[3].n: expected a whole number from -2147483648 to 2147483647"},
        {[&] { list[4]["n"].WholeNumber(); },
         "content/test.json: list[4].n: expected a whole number from -2147483648 to 2147483647"},
        {[&] { list[0]["size"].Number(); }, "content/test.json: list[0].size: is missing"},
        {[&] { file.root()["name"].Name(); }, "content/test.json: name: expected a text that is not empty"},
        {[&] { file.root()["flag"].Flag(); }, "content/test.json: flag: expected true or false"},
        {[&] { file.root()["name"].Elements(); }, "content/test.json: name: expected a list"},
        {[&] { list[0]["n"]["deeper"].Text(); }, "content/test.json: list[0].n: expected an object with the field \"deeper\""},
        {[&] { file.root()["list"].Text(); }, "content/test.json: list: expected a text"},
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.read), c.message);
}

TEST(ContentFile, MissingOrMalformedFilesAreNamed) {
    const test::TempFolder temp;  // of this run alone: test programs of other builds may run at once
    const std::filesystem::path folder = temp.path() / "content";
    std::filesystem::create_directories(folder);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // Load opens the file.
    std::ofstream(folder / "broken.json") << "{\"a\": [1, 2,}";
    const ContentPaths paths{folder};

    const std::string broken = ErrorOf([&] { ContentFile::Load(paths, "broken.json"); });
    // rfind with position 0 matches at the start only, which makes this a prefix check. The
    // parser's own wording after it stays free, apart from the line number looked for next.
    EXPECT_EQ(broken.rfind("content/broken.json: is not valid JSON: ", 0), 0u) << broken;
    EXPECT_NE(broken.find("line 1"), std::string::npos) << broken;

    const std::string missing = ErrorOf([&] { ContentFile::Load(paths, "absent.json"); });
    EXPECT_EQ(missing.rfind("content/absent.json: cannot be read", 0), 0u) << missing;

    // Appending an empty path leaves a trailing separator, and filename() of such a path is empty.
    // The display name must still come out with "content" in front.
    EXPECT_EQ(ContentPaths{folder / ""}.DisplayName("a.json"), "content/a.json");
}

TEST(ContentFile, ValuesStayValidWhenTheFileMoves) {
    ContentFile file = ContentFile::Parse(kFile, R"({"n": 0})");
    // Taken before the move and read after it, so a value must not depend on the address of the
    // ContentFile it came from. The failing read proves that the number, the path and the file
    // name all survived.
    const ContentFile::Value n = file.root()["n"];
    ContentFile moved = std::move(file);
    EXPECT_EQ(ErrorOf([&] { n.WholeNumberAbove(0); }), "content/test.json: n: expected a whole number above 0");
    EXPECT_EQ(moved.name(), kFile);
}

}  // namespace
}  // namespace qb
