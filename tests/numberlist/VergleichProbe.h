// VergleichProbe: what any comparison must hold to, and the fewest edits the plain quadratic way, for the tests and the fuzz target.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "numberlist/Vergleich.h"

namespace trelbin::probe {

inline std::string OhneLeerzeichen(std::string_view text) {
  std::string ohne;
  for (const char c : text)
    if (c != ' ') ohne += c;
  return ohne;
}

inline std::string OhneFall(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// The characters of a text, its spaces taken out first, and for a grouped text the group
// of each: the one its lead byte stands in.
struct TZeichen {
  std::vector<std::string> zeichen;  // case taken off
  std::vector<std::size_t> gruppe;
  std::size_t gruppen = 0;
};

inline TZeichen Zeichen(std::string_view text) {
  TZeichen z;
  bool neu = true;
  for (const char c : text) {
    if (c == ' ') {
      neu = true;
      continue;
    }
    if (neu) ++z.gruppen;
    neu = false;
    const bool folgt = (static_cast<unsigned char>(c) & 0xC0) == 0x80;
    if (z.zeichen.empty() || !folgt) {
      z.zeichen.emplace_back();
      z.gruppe.push_back(z.gruppen - 1);
    }
    z.zeichen.back() += OhneFall(std::string(1, c));
  }
  return z;
}

// The fewest edits (a character wrong, missing or extra, two neighbours swapped) from the
// number's first characters to the whole answer: the distances to every length of the
// number's start, row by row.
inline std::vector<std::size_t> Abstaende(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  const std::size_t n = a.size(), m = b.size();
  std::vector<std::vector<std::size_t>> d(n + 1, std::vector<std::size_t>(m + 1));
  for (std::size_t i = 0; i <= n; ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= m; ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= n; ++i)
    for (std::size_t j = 1; j <= m; ++j) {
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1] && a[i - 1] != a[i - 2])
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  std::vector<std::size_t> bisHier(n + 1);
  for (std::size_t i = 0; i <= n; ++i) bisHier[i] = d[i][m];
  return bisHier;
}

// The fewest edits for the answer against the whole number, or against the best start of it.
inline std::size_t Abstand(std::string_view zerlegt, std::string_view antwort, TUmfang umfang) {
  const std::vector<std::size_t> d = Abstaende(Zeichen(zerlegt).zeichen, Zeichen(antwort).zeichen);
  return umfang == TUmfang::Ganz ? d.back() : *std::min_element(d.begin(), d.end());
}

// What any result must hold to, whatever the alignment: one entry a group, or one a group
// reached; what was typed in each group's place, and after them, the answer without its
// spaces in order; a right group typed as the number has it; the first error in the first
// wrong group. Empty when all holds, else what does not.
inline std::string Unstimmig(std::string_view zerlegt, std::string_view antwort, TUmfang umfang, const TVergleich& v) {
  const TZeichen nummer = Zeichen(zerlegt);
  const std::size_t gruppen = v.Richtig.size();
  if (umfang == TUmfang::Ganz ? gruppen != nummer.gruppen : gruppen > nummer.gruppen) return "groups judged";
  if (v.EingabeAb.size() != gruppen + 1) return "starts of what was typed";
  std::string getippt;
  for (std::size_t g = 0; g < gruppen; ++g) getippt += v.Getippt(g);
  if (getippt + std::string(v.Rest()) != OhneLeerzeichen(antwort) || v.Eingabe != OhneLeerzeichen(antwort))
    return "what was typed, in order";
  std::vector<std::string> soll(gruppen);
  for (std::size_t k = 0; k < nummer.zeichen.size(); ++k)
    if (nummer.gruppe[k] < gruppen) soll[nummer.gruppe[k]] += nummer.zeichen[k];
  for (std::size_t g = 0; g < gruppen; ++g)
    if (v.Richtig[g] && OhneFall(std::string(v.Getippt(g))) != soll[g]) return "group " + std::to_string(g) + " right but not typed so";
  const auto falsch = std::find(v.Richtig.begin(), v.Richtig.end(), false);
  if (v.ErsterFehler.has_value() != (falsch != v.Richtig.end())) return "first error told";
  if (v.ErsterFehler && (v.ErsterFehler->Gruppe != static_cast<std::size_t>(falsch - v.Richtig.begin()) || v.ErsterFehler->Anzahl == 0))
    return "first error's group";
  if (v.ErsterFehler && v.ErsterFehler->Art == TVergleich::TFehler::TArt::Vertauscht && v.ErsterFehler->Anzahl % 2 != 0)
    return "swaps are of two";
  // An edit touches one group, or two where it swaps across them.
  const auto falsche = static_cast<std::size_t>(std::count(v.Richtig.begin(), v.Richtig.end(), false));
  if (v.Aenderungen < (falsche + 1) / 2) return "edits fewer than wrong groups";
  if (umfang == TUmfang::Ganz) {
    if (v.Aenderungen < Zeichen(v.Rest()).zeichen.size()) return "edits fewer than typed past the end";
    if ((v.Aenderungen == 0) != (falsche == 0 && v.Laenge == TVergleich::TLaenge::Passt)) return "no edits, all right";
  }
  return "";
}

}  // namespace trelbin::probe
