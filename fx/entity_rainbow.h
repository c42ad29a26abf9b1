// The base of the overlay sprites: like the spark base, but a family of its own with its own
// list, and every sprite also draws itself.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/tlist.h"

class TEntityRainbow : public std::enable_shared_from_this<TEntityRainbow> {
 public:
  virtual ~TEntityRainbow() = default;

  int32_t remove();
  int32_t AddLast(TList<TEntityRainbow>* list);
  virtual int32_t Update() = 0;
  virtual int32_t Draw() = 0;

  TLink<TEntityRainbow>* link = nullptr;
};

// Every live overlay sprite, oldest first.
extern TList<TEntityRainbow>* RainbowList;

// Walks of the list in order that survive a sprite leaving it during its own call.
void UpdateRainbowList(TList<TEntityRainbow>* list);
void DrawRainbowList(TList<TEntityRainbow>* list);
void RemoveRainbowList(TList<TEntityRainbow>* list);
