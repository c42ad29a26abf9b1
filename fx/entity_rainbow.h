// The base of the overlay sprites: like the spark base, but a family of its own with its own
// list, and every sprite also draws itself.
#pragma once

#include <memory>

#include "platform/tlist.h"

class TEntityRainbow : public std::enable_shared_from_this<TEntityRainbow> {
 public:
  virtual ~TEntityRainbow() = default;

  int remove();
  int AddLast(TList<TEntityRainbow>* list);
  virtual int Update() = 0;
  virtual int Draw() = 0;

  TLink<TEntityRainbow>* link = nullptr;
};

// Every live overlay sprite, oldest first.
extern TList<TEntityRainbow>* RainbowList;
