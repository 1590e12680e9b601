// Formen: the shapes of number text the benchmarks group, made alike in each of them, and kept between runs.
#pragma once

#include <cstddef>
#include <random>
#include <string>

namespace trelbin::bench {

enum TForm { Nullen, Tausender, Zehner, Zehntausender, Zufall, HalbNullen };
inline const char* const FormNamen[] = {"zeros",          "1000 repeated", "10 repeated",
                                        "10000 repeated", "random digits", "random digits, half zeros"};

// `n` characters of the shape, the random ones the same in every run.
inline std::string Text(int form, std::size_t n) {
  std::string text;
  text.reserve(n + 5);
  std::mt19937 rng(11);
  while (text.size() < n) {
    switch (form) {
      case Nullen: text += '0'; break;
      case Tausender: text += "1000"; break;
      case Zehner: text += "10"; break;
      case Zehntausender: text += "10000"; break;
      case Zufall: text += static_cast<char>('0' + rng() % 10); break;
      default: text += rng() % 2 ? '0' : static_cast<char>('1' + rng() % 9); break;
    }
  }
  text.resize(n);
  return text;
}

// What a click asks for: the start a window shows.
inline constexpr std::size_t Klick = 16'388;

// The text of the last shape and size asked for, kept while the runs of one follow each
// other, as a huge one takes longer to make than to group.
inline const std::string& Zwischen(int form, std::size_t n) {
  static int letzteForm = -1;
  static std::string text;
  if (form != letzteForm || text.size() != n) {
    text.clear();
    text.shrink_to_fit();
    text = Text(form, n);
    letzteForm = form;
  }
  return text;
}

}  // namespace trelbin::bench
