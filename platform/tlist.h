// A doubly linked list of shared objects. AddLast hands back the element's link, which
// removes it in constant time; enumeration runs in insertion order and survives the
// removal of any element (the one being visited included) while it runs.
#pragma once

#include <memory>

template <class T>
class TList;

template <class T>
class TLink {
 public:
  // Unlinks the element. Call it once; removing again during an enumeration is harmless.
  void Remove();

 private:
  friend class TList<T>;
  TLink() = default;

  TList<T>* list_ = nullptr;
  TLink* prev_ = nullptr;
  TLink* next_ = nullptr;
  // Removed during an enumeration: kept alive (with its forward link) until it ends.
  TLink* nextRemoved_ = nullptr;
  bool removed_ = false;
  std::shared_ptr<T> value_;
};

struct TListEnd {};

template <class T>
class TList {
 public:
  class Iterator {
   public:
    Iterator(TList* list, TLink<T>* link) : list_(list), link_(link) {
      ++list_->enumerations_;
      Skip();
    }
    Iterator(const Iterator& other) : list_(other.list_), link_(other.link_) {
      ++list_->enumerations_;
    }
    Iterator& operator=(const Iterator&) = delete;
    ~Iterator() { list_->EndEnumeration(); }

    const std::shared_ptr<T>& operator*() const { return link_->value_; }
    Iterator& operator++() {
      link_ = link_->next_;
      Skip();
      return *this;
    }
    bool operator==(TListEnd) const { return link_ == &list_->head_; }

   private:
    // Steps over elements removed since the enumeration reached them.
    void Skip() {
      while (link_ != &list_->head_ && link_->removed_) link_ = link_->next_;
    }

    TList* list_;
    TLink<T>* link_;
  };

  TList() { head_.prev_ = head_.next_ = &head_; }
  TList(const TList&) = delete;
  TList& operator=(const TList&) = delete;
  ~TList() {
    Clear();
    FreeRemoved();
  }

  TLink<T>* AddLast(std::shared_ptr<T> value) {
    TLink<T>* link = new TLink<T>();
    link->list_ = this;
    link->value_ = std::move(value);
    link->prev_ = head_.prev_;
    link->next_ = &head_;
    head_.prev_->next_ = link;
    head_.prev_ = link;
    ++count_;
    return link;
  }

  int Count() const { return count_; }

  void Clear() {
    while (head_.next_ != &head_) head_.next_->Remove();
  }

  Iterator begin() { return Iterator(this, head_.next_); }
  TListEnd end() { return TListEnd{}; }

 private:
  friend class TLink<T>;

  void Unlink(TLink<T>* link) {
    link->prev_->next_ = link->next_;
    link->next_->prev_ = link->prev_;
    link->removed_ = true;
    --count_;
    if (enumerations_ > 0) {
      link->nextRemoved_ = removed_;
      removed_ = link;
    } else {
      delete link;
    }
  }

  void EndEnumeration() {
    if (--enumerations_ == 0) FreeRemoved();
  }

  void FreeRemoved() {
    while (removed_) {
      TLink<T>* link = removed_;
      removed_ = link->nextRemoved_;
      delete link;
    }
  }

  TLink<T> head_;
  TLink<T>* removed_ = nullptr;
  int count_ = 0;
  int enumerations_ = 0;
};

template <class T>
void TLink<T>::Remove() {
  if (removed_ || !list_) return;
  list_->Unlink(this);
}
