#include "fx/entity.h"

TList<TEntity>* SparkList = nullptr;

int TEntity::remove() {
  if (link) link->Remove();
  return 0;
}

int TEntity::AddLast(TList<TEntity>* list) {
  link = list->AddLast(shared_from_this());
  return 0;
}
