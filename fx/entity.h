// The base of the list-held effect objects (sparks): an object keeps the link it got when it
// was appended to a list and takes itself out of that list through it.
#pragma once

#include <memory>

#include "platform/tlist.h"

class TEntity : public std::enable_shared_from_this<TEntity> {
 public:
  virtual ~TEntity() = default;

  // Unlinks the object from the list it was appended to.
  int remove();
  // Appends the object (which must be held by a shared pointer) and keeps the new link.
  int AddLast(TList<TEntity>* list);
  virtual int Update() = 0;

  TLink<TEntity>* link = nullptr;
};

// Every live spark, oldest first.
extern TList<TEntity>* SparkList;
