/*
 * Checks that a range-for over a TList copes with the list changing under it: the visited element
 * removes itself, elements further ahead are removed, or the whole list is cleared. Fill keeps
 * each item's link from AddLast so that any item can unlink itself through it. Ids reads the
 * remaining order back.
 */
#include "platform/tlist.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Item {
  int id;
  TLink<Item>* link = nullptr;
};

// A list of items 1..count, each knowing its own link.
std::vector<std::shared_ptr<Item>> Fill(TList<Item>& list, int count) {
  std::vector<std::shared_ptr<Item>> items;
  for (int i = 1; i <= count; ++i) {
    auto item = std::make_shared<Item>(Item{i});
    item->link = list.AddLast(item);
    items.push_back(item);
  }
  return items;
}

std::vector<int> Ids(TList<Item>& list) {
  std::vector<int> ids;
  for (const auto& item : list) ids.push_back(item->id);
  return ids;
}

TEST(TList, EnumerationSurvivesRemovingTheCurrentElement) {
  TList<Item> list;
  Fill(list, 5);
  std::vector<int> visited;
  for (const auto& item : list) {
    visited.push_back(item->id);
    // Odd ids 1, 3 and 5 unlink themselves during their own turn. The loop must still step on to
    // the next element, so all five are visited and only 2 and 4 remain.
    if (item->id % 2 == 1) item->link->Remove();
    EXPECT_GT(item->id, 0) << "the visited object stays alive during its turn";
  }
  EXPECT_EQ(visited, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(Ids(list), (std::vector<int>{2, 4}));
  EXPECT_EQ(list.Count(), 2);
}

TEST(TList, ElementsRemovedAheadAreSkippedAndTheRestVisited) {
  TList<Item> list;
  auto items = Fill(list, 5);
  std::vector<int> visited;
  for (const auto& item : list) {
    visited.push_back(item->id);
    if (item->id == 2) {
      items[2]->link->Remove();  // 3
      items[3]->link->Remove();  // 4
      item->link->Remove();
    }
  }
  EXPECT_EQ(visited, (std::vector<int>{1, 2, 5}));
  EXPECT_EQ(Ids(list), (std::vector<int>{1, 5}));
}

TEST(TList, ClearDuringEnumerationEndsItAndReleasesTheObjects) {
  TList<Item> list;
  std::weak_ptr<Item> watched;
  {
    auto items = Fill(list, 3);
    // Only a weak reference outlives this block, so the list holds the last strong references and
    // expiry shows that Clear released them.
    watched = items[1];
  }
  int visits = 0;
  for (const auto& item : list) {
    ++visits;
    (void)item;
    list.Clear();
  }
  EXPECT_EQ(visits, 1);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_TRUE(watched.expired());
  // Refilling after a Clear in mid-enumeration shows that the list is usable again.
  Fill(list, 2);
  EXPECT_EQ(Ids(list), (std::vector<int>{1, 2}));
}

}  // namespace
