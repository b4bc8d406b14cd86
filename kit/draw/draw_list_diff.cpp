// Game kit: what changed between two frames' lists of fills and blits.
#include "kit/draw/draw_list_diff.h"

#include <algorithm>
#include <cstdint>

#include "kit/draw/plane_rects.h"

void AddChangedAreas(const std::vector<DrawEntry>& before, const std::vector<DrawEntry>& now,
                     CDamageRegion& changed, std::vector<int64_t>& table) {
  // Frames mostly differ in an entry or two: match the common start and end at once.
  size_t head = 0;
  while (head < before.size() && head < now.size() && before[head] == now[head]) ++head;
  size_t beforeEnd = before.size();
  size_t nowEnd = now.size();
  while (beforeEnd > head && nowEnd > head && before[beforeEnd - 1] == now[nowEnd - 1]) {
    --beforeEnd;
    --nowEnd;
  }
  const size_t rows = beforeEnd - head;
  const size_t columns = nowEnd - head;
  if (rows == 0 || columns == 0) {
    for (size_t i = head; i < beforeEnd; ++i) changed.Add(before[i].to);
    for (size_t j = head; j < nowEnd; ++j) changed.Add(now[j].to);
    return;
  }

  // The middle: best[i][j] is the largest matched area of before[head + i ..] and now[head + j ..].
  std::vector<int64_t>& best = table;
  best.assign((rows + 1) * (columns + 1), 0);
  const auto at = [columns](size_t i, size_t j) { return i * (columns + 1) + j; };
  for (size_t i = rows; i-- > 0;) {
    for (size_t j = columns; j-- > 0;) {
      int64_t value = std::max(best[at(i + 1, j)], best[at(i, j + 1)]);
      const DrawEntry& a = before[head + i];
      if (a == now[head + j]) value = std::max(value, best[at(i + 1, j + 1)] + RectArea(a.to) + 1);
      best[at(i, j)] = value;
    }
  }
  size_t i = 0;
  size_t j = 0;
  while (i < rows && j < columns) {
    const DrawEntry& a = before[head + i];
    const DrawEntry& b = now[head + j];
    if (a == b && best[at(i, j)] == best[at(i + 1, j + 1)] + RectArea(a.to) + 1) {
      ++i;
      ++j;
    } else if (best[at(i, j)] == best[at(i + 1, j)]) {
      changed.Add(a.to);
      ++i;
    } else {
      changed.Add(b.to);
      ++j;
    }
  }
  for (; i < rows; ++i) changed.Add(before[head + i].to);
  for (; j < columns; ++j) changed.Add(now[head + j].to);
}
