/*
 * Keeps spark objects in a TList through shared pointers. Each object stores the link it got on
 * appending, so remove can unlink it, while UpdateEntityList and CountEntities walk a list and
 * skip null entries.
 */
#include "fx/entity.h"

TList<TEntity>* SparkList = nullptr;

int32_t TEntity::remove() {
  if (link) link->Remove();
  return 0;
}

int32_t TEntity::AddLast(TList<TEntity>* list) {
  link = list->AddLast(shared_from_this());
  return 0;
}

int32_t UpdateEntityList(TList<TEntity>* list) {
  for (const std::shared_ptr<TEntity>& entity : *list) {
    if (entity) entity->Update();
  }
  return 0;
}

int32_t CountEntities(TList<TEntity>* list) {
  int32_t count = 0;
  for (const std::shared_ptr<TEntity>& entity : *list) {
    if (entity) ++count;
  }
  return count;
}
