/*
 * Keeps a list of purchases in memory and mirrors it in a JSON file, so that they survive a
 * restart until they are removed. The constructor loads the file; Add and Remove change the list
 * and have Write replace the whole file. With an empty path nothing is read or written and the
 * list lives in memory only.
 */
#include "Engine/Purchase/PurchaseJournal.h"

#include <fcntl.h>
#include <unistd.h>

#include <boost/json.hpp>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Engine/Core/Log.h"

namespace Engine::Purchase {

PurchaseJournal::PurchaseJournal(std::string path) : path_(std::move(path)) { Load(); }

void PurchaseJournal::Load() {
  if (path_.empty()) return;
  std::error_code ec;
  if (!std::filesystem::exists(path_, ec)) return;
  std::ifstream in(path_, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  boost::system::error_code parsed;
  const boost::json::value json = boost::json::parse(text.str(), parsed);
  const auto* list = json.if_array();
  if (parsed || !list) {
    Log::Error("The purchase journal " + path_ + " cannot be read; it is kept as " + path_ + ".unreadable.");
    // Moved aside because the next Write would otherwise replace the unreadable text.
    std::filesystem::rename(path_, path_ + ".unreadable", ec);
    return;
  }
  for (const auto& row : *list) {
    const auto* o = row.if_object();
    const auto* id = o ? o->if_contains("transactionId") : nullptr;
    const auto* product = o ? o->if_contains("productId") : nullptr;
    if (!id || !id->is_string() || !product || !product->is_string()) continue;
    // The file holds only the two ids, so the state is set to Purchased again.
    entries_.push_back(
        {PurchaseState::Purchased, std::string(product->get_string()), std::string(id->get_string()), ""});
  }
}

bool PurchaseJournal::Add(const PurchaseResult& purchase) {
  // A transaction already listed counts as success and is not written a second time.
  for (const PurchaseResult& e : entries_)
    if (e.transactionId == purchase.transactionId) return true;
  entries_.push_back(purchase);
  if (Write()) return true;
  // Taken back so that a repeated Add tries the write again instead of finding a duplicate.
  entries_.pop_back();
  return false;
}

void PurchaseJournal::Remove(const std::string& transactionId) {
  const auto before = entries_.size();
  std::erase_if(entries_, [&](const PurchaseResult& e) { return e.transactionId == transactionId; });
  if (entries_.size() != before) Write();
}

bool PurchaseJournal::Write() {
  if (path_.empty()) return true;
  boost::json::array list;
  for (const PurchaseResult& e : entries_)
    list.push_back({{"transactionId", e.transactionId}, {"productId", e.productId}});
  const std::string text = boost::json::serialize(list);
  const std::string temp = path_ + ".new";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  bool ok = fd >= 0;
  for (size_t done = 0; ok && done < text.size();) {
    // write may take only part: if 60 of 100 bytes go out, the next pass sends 40 from offset 60.
    // An interrupted call is repeated.
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) done += static_cast<size_t>(n);
  }
  // Flushed before the rename, so that the journal's name does not come to stand for contents
  // still unwritten; until then the old file stays whole.
  ok = ok && ::fsync(fd) == 0;
  if (fd >= 0 && ::close(fd) != 0) ok = false;
  ok = ok && std::rename(temp.c_str(), path_.c_str()) == 0;
  if (!ok) {
    Log::Error("The purchase journal " + path_ + " cannot be written: " + std::strerror(errno) + ".");
    ::unlink(temp.c_str());
  }
  return ok;
}

}  // namespace Engine::Purchase
