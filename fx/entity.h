// The base of the list-held effect objects (sparks): an object keeps the link it got when it
// was appended to a list and takes itself out of that list through it.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/tlist.h"

class TEntity : public std::enable_shared_from_this<TEntity> {
 public:
  virtual ~TEntity() = default;

  // Unlinks the object from the list it was appended to.
  int32_t remove();
  // Appends the object (which must be held by a shared pointer) and keeps the new link; an
  // earlier link is let go, not unlinked.
  int32_t AddLast(TList<TEntity>* list);
  virtual int32_t Update() = 0;

  TLink<TEntity>* link = nullptr;
};

// Every live spark, oldest first.
extern TList<TEntity>* SparkList;

// Updates every object of the list in list order; an object may remove itself meanwhile.
int32_t UpdateEntityList(TList<TEntity>* list);
int32_t CountEntities(TList<TEntity>* list);
