#pragma once

#include <atomic>
#include <mutex>

namespace quelm_macro_utils {

/// A reader-writer lock whose writer can become a reader with no other writer in between, which
/// `std::shared_mutex` cannot do. It is not re-entrant, and needs no set-up at run time.
///
/// Everyone enters through one gate. A reader only passes it; a writer holds it shut and waits
/// for the readers inside to leave, so a stream of readers cannot starve it.
class ReadWriteLock {
 public:
  class WriteGuard {
   public:
    explicit WriteGuard(ReadWriteLock& lock) : lock_(lock), gate_(lock.gate_) {
      while (const int readers = lock.readers_.load()) lock.readers_.wait(readers);
    }

   private:
    friend ReadWriteLock;

    ReadWriteLock& lock_;
    std::unique_lock<std::mutex> gate_;
  };

  class ReadGuard {
   public:
    explicit ReadGuard(ReadWriteLock& lock) : lock_(lock) {
      const std::lock_guard gate(lock.gate_);
      ++lock.readers_;
    }

    /// Turns a write lock into a read lock in one step.
    explicit ReadGuard(WriteGuard&& writer) : lock_(writer.lock_) {
      ++lock_.readers_;
      writer.gate_.unlock();
    }

    ~ReadGuard() {
      if (--lock_.readers_ == 0) lock_.readers_.notify_all();
    }

    ReadGuard(const ReadGuard&) = delete;
    ReadGuard& operator=(const ReadGuard&) = delete;

   private:
    ReadWriteLock& lock_;
  };

 private:
  std::mutex gate_;
  std::atomic<int> readers_ = 0;
};

}  // namespace quelm_macro_utils
