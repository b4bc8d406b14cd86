// Art generator: reduces a picture to at most 256 colours for the 8-bit icon.
#include "palette_quantizer.h"

#include <algorithm>
#include <map>

namespace art {

namespace {

// Counts how often each distinct colour occurs, sorts the colours into at most 256 boxes, makes
// each box's average a palette entry and gives every pixel the index of its nearest entry. The
// widest channel of a box decides both which box is split next and along which axis. Pixel counts
// weight the split and the average, so frequent colours pull harder.
struct Weighted {
  Rgb colour;
  uint32_t count;
};

int Channel(const Rgb& c, int axis) { return axis == 0 ? c.r : axis == 1 ? c.g : c.b; }

uint32_t Key(const Rgb& c) { return (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b; }

// The widest channel of a box of colours and its width.
int WidestAxis(const std::vector<Weighted>& box, int& width) {
  int best = 0;
  // Starting at -1 lets the first channel win even when its width is 0; on a tie the earlier
  // channel stays.
  width = -1;
  for (int axis = 0; axis < 3; ++axis) {
    int low = 255;
    int high = 0;
    for (const Weighted& w : box) {
      low = std::min(low, Channel(w.colour, axis));
      high = std::max(high, Channel(w.colour, axis));
    }
    if (high - low > width) {
      width = high - low;
      best = axis;
    }
  }
  return best;
}

// Adding n / 2 rounds to the nearest value: one pixel of 10 and two of 11 give (32 + 1) / 3 = 11,
// not 10. The box must not be empty, or n would be 0.
Rgb Average(const std::vector<Weighted>& box) {
  uint64_t r = 0, g = 0, b = 0, n = 0;
  for (const Weighted& w : box) {
    r += uint64_t{w.colour.r} * w.count;
    g += uint64_t{w.colour.g} * w.count;
    b += uint64_t{w.colour.b} * w.count;
    n += w.count;
  }
  return Rgb{static_cast<uint8_t>((r + n / 2) / n), static_cast<uint8_t>((g + n / 2) / n),
             static_cast<uint8_t>((b + n / 2) / n)};
}

}  // namespace

PalettisedImage Palettise(const PixelImage& image) {
  std::map<uint32_t, Weighted> counted;  // ordered, so the result never depends on hashing
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      const Rgb c = image.At(x, y);
      auto [it, inserted] = counted.emplace(Key(c), Weighted{c, 0});
      it->second.count += 1;
    }
  }
  std::vector<Weighted> colours;
  for (const auto& entry : counted) colours.push_back(entry.second);

  std::vector<std::vector<Weighted>> boxes;
  if (colours.size() <= 256) {
    // With one colour per box the average is the colour itself, so the picture is reproduced
    // exactly.
    for (const Weighted& w : colours) boxes.push_back({w});
  } else {
    boxes.push_back(colours);
    while (boxes.size() < 256) {
      // Split the box with the widest channel at its weighted median.
      size_t chosen = 0;
      int chosenWidth = -1;
      for (size_t i = 0; i < boxes.size(); ++i) {
        int width = 0;
        WidestAxis(boxes[i], width);
        // A box with a single colour cannot be divided.
        if (boxes[i].size() > 1 && width > chosenWidth) {
          chosenWidth = width;
          chosen = i;
        }
      }
      if (chosenWidth <= 0) break;
      std::vector<Weighted>& box = boxes[chosen];
      int width = 0;
      const int axis = WidestAxis(box, width);
      std::stable_sort(box.begin(), box.end(), [axis](const Weighted& a, const Weighted& b) {
        return Channel(a.colour, axis) < Channel(b.colour, axis);
      });
      uint64_t total = 0;
      for (const Weighted& w : box) total += w.count;
      uint64_t running = 0;
      size_t split = 1;
      // Stopping before the last colour keeps both halves non-empty. Counts of 5, 1, 1 split after
      // the first colour; counts of 1, 1, 6 split after the second.
      for (size_t i = 0; i + 1 < box.size(); ++i) {
        running += box[i].count;
        split = i + 1;
        if (2 * running >= total) break;
      }
      std::vector<Weighted> upper(box.begin() + static_cast<long>(split), box.end());
      box.resize(split);
      // This may move the boxes in memory and leave the box reference dangling, so it has to be
      // the last step.
      boxes.push_back(std::move(upper));
    }
  }

  PalettisedImage result;
  for (size_t i = 0; i < boxes.size(); ++i) result.palette[i] = Average(boxes[i]);
  result.indexes.reserve(static_cast<size_t>(image.Width()) * image.Height());
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      const Rgb c = image.At(x, y);
      size_t best = 0;
      int bestDistance = 1 << 30;
      // Only the filled entries are compared, and on a tie the lowest index wins.
      for (size_t i = 0; i < boxes.size(); ++i) {
        const Rgb& p = result.palette[i];
        const int dr = c.r - p.r, dg = c.g - p.g, db = c.b - p.b;
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
          bestDistance = distance;
          best = i;
        }
      }
      result.indexes.push_back(static_cast<uint8_t>(best));
    }
  }
  return result;
}

}  // namespace art
