/*
 * Gives overlay sprites their list membership. AddLast stores the link returned by the list and
 * remove unlinks through it. The three list walks call Update, Draw or remove on each non-null
 * sprite in list order, so RemoveRainbowList empties the list by having every sprite unlink
 * itself.
 */
#include "fx/entity_rainbow.h"

TList<TEntityRainbow>* RainbowList = nullptr;

int32_t TEntityRainbow::remove() {
  if (link) link->Remove();
  return 0;
}

int32_t TEntityRainbow::AddLast(TList<TEntityRainbow>* list) {
  link = list->AddLast(shared_from_this());
  return 0;
}

void UpdateRainbowList(TList<TEntityRainbow>* list) {
  for (const std::shared_ptr<TEntityRainbow>& sprite : *list) {
    if (sprite) sprite->Update();
  }
}

void DrawRainbowList(TList<TEntityRainbow>* list) {
  for (const std::shared_ptr<TEntityRainbow>& sprite : *list) {
    if (sprite) sprite->Draw();
  }
}

void RemoveRainbowList(TList<TEntityRainbow>* list) {
  for (const std::shared_ptr<TEntityRainbow>& sprite : *list) {
    if (sprite) sprite->remove();
  }
}
