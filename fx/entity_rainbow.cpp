#include "fx/entity_rainbow.h"

TList<TEntityRainbow>* RainbowList = nullptr;

int TEntityRainbow::remove() {
  if (link) link->Remove();
  return 0;
}

int TEntityRainbow::AddLast(TList<TEntityRainbow>* list) {
  link = list->AddLast(shared_from_this());
  return 0;
}
