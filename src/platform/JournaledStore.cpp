/*
 * Passes each change to the inner store after copying it into held_, which moves to the journal as
 * one commit once nothing is reported unsaved.
 */
#include "platform/JournaledStore.h"

namespace qb {

JournaledStore::JournaledStore(std::unique_ptr<KeyValueStore> inner, std::vector<StoreCommit>& journal)
    : inner_(std::move(inner)), journal_(journal) {}

void JournaledStore::Set(std::string_view key, StoredValue value) {
    held_.push_back({std::string(key), value});
    inner_->Set(key, std::move(value));
    NoteCommitted();
}

void JournaledStore::DeleteKey(std::string_view key) {
    held_.push_back({std::string(key), std::nullopt});
    inner_->DeleteKey(key);
    NoteCommitted();
}

void JournaledStore::DeleteAll() {
    // Removing every key supersedes whatever was still held, so this entry replaces it.
    held_ = {{.everyKey = true}};
    inner_->DeleteAll();
    NoteCommitted();
}

bool JournaledStore::RetryUnsavedChanges() {
    const bool written = inner_->RetryUnsavedChanges();
    NoteCommitted();
    return written;
}

void JournaledStore::NoteCommitted() {
    // Two Sets held back and a third that clears the reason become one commit of three.
    if (held_.empty() || inner_->UnsavedReason()) return;
    journal_.push_back(std::move(held_));
    held_.clear();
}

}  // namespace qb
