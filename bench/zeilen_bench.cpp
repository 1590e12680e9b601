// A long number's rows in the window, from 1 k to 100 M digits: shown, scrolled, jumped in, resized and repainted.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "app/anzeige/Anzeigetext.h"
#include "app/anzeige/Langzahl.h"
#include "app/anzeige/Wertezeilen.h"
#include "app/fenster/TrelbinUnit.h"
#include "app/vorlesen/Vorlesetext.h"
#include "bench/Formen.h"
#include "zerlegen/Zerlegen.h"

namespace {

using namespace trelbin;
using Clock = std::chrono::steady_clock;

// The sizes, each set up once: the operations of one size run one after the other.
constexpr std::int64_t Groessen[] = {1'000, 100'000, 10'000'000, 100'000'000};
// The windows the rows are shown in, as the user sized them: one as a desktop's window
// often is, in which the rows of 1 k digits already scroll, so that every size scrolls the
// same rows; and one as large as the screen, with the most rows to draw.
constexpr QSize Fenster[] = {{1000, 600}, {1920, 1080}};

QSize FensterVon(const benchmark::State& state) { return Fenster[state.range(1)]; }

double Sekunden(Clock::time_point von, Clock::time_point bis) { return std::chrono::duration<double>(bis - von).count(); }

// The digits of one size, grouped, and two numbers made of them, so that a show is always
// of another number than the one on screen. Kept while the operations of that size run.
struct TZahlen {
  std::size_t Groesse = 0;
  std::string Zerlegt;
  std::shared_ptr<const TLangzahl> A, B;
};
const TZahlen& Zahlen(std::size_t n) {
  static TZahlen zahlen;
  if (zahlen.Groesse != n) {
    zahlen = {};
    const std::string& ziffern = bench::Zwischen(bench::Zufall, n);
    zahlen.Groesse = n;
    zahlen.Zerlegt = Zerlegen(ziffern);
    zahlen.A = Langzahl(ziffern, zahlen.Zerlegt);
    zahlen.B = Langzahl(ziffern, zahlen.Zerlegt);
  }
  return zahlen;
}

// The one window, shown once and then sized as by the user: from then on it keeps the size
// it is given, and its values follow it.
TTrelbinForm& Form() {
  static TTrelbinForm* form = [] {
    auto* neu = new TTrelbinForm;
    neu->show();
    neu->resize(Fenster[0]);
    while (!neu->windowHandle() || !neu->windowHandle()->isExposed()) QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return neu;
  }();
  return *form;
}

TWerteZeilen& Zeilen(TTrelbinForm& form) { return *form.findChild<TWerteZeilen*>(); }

QAction& Aktion(TTrelbinForm& form, const QString& text) {
  for (QAction* action : form.actions())
    if (action->text() == text) return *action;
  qFatal("no action %s", qPrintable(text));
}

// The window's own layout of its values, as it runs when a number is shown; a change of
// state that changes nothing is the way in from outside.
void LegeAus(TTrelbinForm& form) {
  QWindowStateChangeEvent zustand(form.windowState());
  QCoreApplication::sendEvent(&form, &zustand);
}

// Drawn whole, and what the event loop has left to do after it, as before the next frame.
void Zeichne(TTrelbinForm& form) {
  form.repaint();
  QCoreApplication::processEvents();
}

// Number A shown from its first row, in the window as the user sized it.
void Zeige(TTrelbinForm& form, const TZahlen& zahlen, QSize fenster) {
  if (form.size() != fenster) form.resize(fenster);
  Zeilen(form).Zahl(zahlen.A);
  LegeAus(form);
  Zeichne(form);
}

// The rows as shown, for the label: how many there are and how many are on screen.
std::string Lage(TTrelbinForm& form) {
  const TWerteZeilen& zeilen = Zeilen(form);
  const auto* balken = form.findChild<QScrollBar*>("WerteRollbalken");
  const int sichtbar = zeilen.Rollt() && balken ? balken->pageStep() : static_cast<int>(zeilen.Zeilen());
  return std::to_string(form.width()) + "x" + std::to_string(form.height()) + ", " +
         std::to_string(zeilen.Zeilen()) + " rows of " + std::to_string(zeilen.Spalten()) + ", " +
         std::to_string(sichtbar) + " shown" + (zeilen.Rollt() ? "" : ", not scrolling");
}

// Each iteration is one step and its frame, timed by hand. Number A is shown first, and
// `anfang` runs after it, untimed. The label says which rows came to the top, so that a
// step that moved nothing shows; it is returned as well.
std::string Schritte(benchmark::State& state, const std::function<void(std::int64_t)>& schritt,
              const std::function<void()>& anfang = {}) {
  TTrelbinForm& form = Form();
  const TZahlen& zahlen = Zahlen(static_cast<std::size_t>(state.range(0)));
  Zeige(form, zahlen, FensterVon(state));
  if (anfang) {
    anfang();
    Zeichne(form);
  }
  const TWerteZeilen& zeilen = Zeilen(form);
  std::int64_t i = 0, oben = zeilen.ErsteZeile(), unten = oben;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    schritt(i++);
    Zeichne(form);
    state.SetIterationTime(Sekunden(t0, Clock::now()));
    oben = std::min(oben, zeilen.ErsteZeile());
    unten = std::max(unten, zeilen.ErsteZeile());
  }
  const std::string lage =
      Lage(form) + ", rows " + std::to_string(oben + 1) + " to " + std::to_string(unten + 1) + " on top";
  state.SetLabel(lage);
  return lage;
}

// Another number of the same size, from its first row: the labels given it, the window's
// layout and the frame. Its grouping and the TLangzahl are made before.
void BM_Zeigen(benchmark::State& state) {
  TTrelbinForm& form = Form();
  const TZahlen& zahlen = Zahlen(static_cast<std::size_t>(state.range(0)));
  Schritte(state, [&](std::int64_t i) {
    Zeilen(form).Zahl(i % 2 ? zahlen.A : zahlen.B);
    LegeAus(form);
  });
}

// Another number in place of one only the window held, as when the next of a file's long
// numbers is shown: the one before is let go on the window's thread. Each is a copy of A,
// made untimed; so few are made that a huge one takes a few seconds in all.
void BM_ZeigenStatt(benchmark::State& state) {
  TTrelbinForm& form = Form();
  const TZahlen& zahlen = Zahlen(static_cast<std::size_t>(state.range(0)));
  TWerteZeilen& zeilen = Zeilen(form);
  Zeige(form, zahlen, FensterVon(state));
  zeilen.Zahl(std::make_shared<const TLangzahl>(*zahlen.A));
  LegeAus(form);
  Zeichne(form);
  for (auto _ : state) {
    auto neu = std::make_shared<const TLangzahl>(*zahlen.A);
    const auto t0 = Clock::now();
    zeilen.Zahl(std::move(neu));
    LegeAus(form);
    Zeichne(form);
    state.SetIterationTime(Sekunden(t0, Clock::now()));
  }
  state.SetLabel(Lage(form));
}

// A row down and back up by the window's keys, from a row in the middle of the number.
void BM_Zeile(benchmark::State& state) {
  TTrelbinForm& form = Form();
  QAction& weiter = Aktion(form, "Zeile weiter");
  QAction& zurueck = Aktion(form, "Zeile zurück");
  Schritte(
      state, [&](std::int64_t i) { (i % 2 ? zurueck : weiter).trigger(); },
      [&] { Zeilen(form).GeheZu(state.range(0) / 2); });
}

// A page down and back up by the window's keys, from a row in the middle of the number.
void BM_Seite(benchmark::State& state) {
  TTrelbinForm& form = Form();
  QAction& weiter = Aktion(form, "Seite weiter");
  QAction& zurueck = Aktion(form, "Seite zurück");
  Schritte(
      state, [&](std::int64_t i) { (i % 2 ? zurueck : weiter).trigger(); },
      [&] { Zeilen(form).GeheZu(state.range(0) / 2); });
}

// To the last row and back to the first by the window's keys.
void BM_Ende(benchmark::State& state) {
  TTrelbinForm& form = Form();
  QAction& letzte = Aktion(form, "Letzte Zeile");
  QAction& erste = Aktion(form, "Erste Zeile");
  Schritte(state, [&](std::int64_t i) { (i % 2 ? erste : letzte).trigger(); });
}

// To places spread over the whole number, each far from the one before, as the Ctrl+G
// dialog hands them on; among them the last and the 40th from the end (9,999,961 of 10 M).
void BM_GeheZu(benchmark::State& state) {
  TTrelbinForm& form = Form();
  const std::int64_t n = state.range(0);
  Schritte(state, [&](std::int64_t i) {
    const std::int64_t stelle = i % 8 == 7   ? n - 1
                                : i % 8 == 3 ? n - 40
                                             : (i * 7'919 + 1) * (n / 8'191 + 1) % n;
    Zeilen(form).GeheZu(stelle);
  });
}

// The window made narrower by the user and back, each time laid out anew for its width,
// from a row in the middle: by a few pixels, and by enough that the rows take fewer digits.
void BM_Groesse(benchmark::State& state) {
  TTrelbinForm& form = Form();
  const QSize fenster = FensterVon(state);
  const int weniger = static_cast<int>(state.range(2));
  std::size_t schmal = 0;
  const std::string lage = Schritte(
      state,
      [&](std::int64_t i) {
        if (i % 2 == 1) schmal = Zeilen(form).Spalten();
        form.resize(fenster.width() - (i % 2 ? 0 : weniger), fenster.height());
      },
      [&] { Zeilen(form).GeheZu(state.range(0) / 2); });
  state.SetLabel(std::to_string(weniger) + " px narrower (rows of " + std::to_string(schmal) + ") and back; " + lage);
}

// The frame alone, the rows as they are.
void BM_Zeichnen(benchmark::State& state) {
  Schritte(state, [](std::int64_t) {});
}

// Made off the window's thread before a show, with the grouping: the number's bytes and
// one bit a byte where its groups begin. The copy it is given is made untimed. "free ms"
// is what it takes to let it go, as the window's thread does with the number shown before.
void BM_Langzahl(benchmark::State& state) {
  const std::size_t n = static_cast<std::size_t>(state.range(0));
  const TZahlen& zahlen = Zahlen(n);
  const std::string& ziffern = bench::Zwischen(bench::Zufall, n);
  double frei = 0;
  for (auto _ : state) {
    std::string kopie = ziffern;
    const auto t0 = Clock::now();
    auto zahl = Langzahl(std::move(kopie), zahlen.Zerlegt);
    benchmark::DoNotOptimize(zahl.get());
    const auto t1 = Clock::now();
    zahl.reset();
    frei += Sekunden(t1, Clock::now());
    state.SetIterationTime(Sekunden(t0, t1));
  }
  state.counters["ns/char"] = benchmark::Counter(static_cast<double>(n) * 1e-9,
                                                 benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["free ms"] = 1e3 * frei / static_cast<double>(state.iterations());
}

// "Nummer 1" clicked, as a user has a loaded number shown: its copy, its grouping and its
// TLangzahl made off the window's thread, then shown, with all else a show does. Not a
// frame: what the grouping adds to a show.
void BM_Klick(benchmark::State& state) {
  TTrelbinForm& form = Form();
  const std::size_t n = static_cast<std::size_t>(state.range(0));
  static std::size_t geladen = 0;
  if (std::exchange(geladen, n) != n) {
    const QString datei = QDir::temp().filePath("trelbin-zeilen-bench.txt");
    QFile ziel(datei);
    if (!ziel.open(QIODevice::WriteOnly)) state.SkipWithError("no file to load");
    const std::string& ziffern = bench::Zwischen(bench::Zufall, n);
    ziel.write(ziffern.data(), static_cast<qint64>(ziffern.size()));
    ziel.close();
    form.LoadFile(datei);
    QFile::remove(datei);
  }
  form.resize(FensterVon(state));
  for (auto _ : state) {
    const auto t0 = Clock::now();
    form.Nr1Button->click();
    Zeichne(form);
    state.SetIterationTime(Sekunden(t0, Clock::now()));
  }
  state.SetLabel(Lage(form));
}

// What a show gives the reader besides, on the window's thread: the words for the groups
// from the first row on, as far as a label once showed.
void BM_Vorlesetext(benchmark::State& state) {
  TTrelbinForm& form = Form();
  Zeige(form, Zahlen(static_cast<std::size_t>(state.range(0))), FensterVon(state));
  for (auto _ : state) benchmark::DoNotOptimize(Vorlesetexte(Zeilen(form).GruppenAbAnsicht(MaxAnzeigeBytes)).size());
}

// The grouping itself, for comparison with the TLangzahl made of it.
void BM_Zerlegen(benchmark::State& state) {
  const std::string& ziffern = bench::Zwischen(bench::Zufall, static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(Zerlegen(ziffern).data());
  state.counters["ns/char"] = benchmark::Counter(static_cast<double>(ziffern.size()) * 1e-9,
                                                 benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// By size, so that each size's numbers are made once; filter a size out (for example
// --benchmark_filter=-/100000000/) and it is never made. The arguments are the digits,
// the window (0 or 1, as above) and for a resize the pixels it takes away.
void Anmelden() {
  for (const std::int64_t n : Groessen) {
    for (const std::int64_t fenster : {0, 1}) {
      const auto fuer = [](benchmark::internal::Benchmark* b) {
        return b->UseManualTime()->Unit(benchmark::kMillisecond);
      };
      fuer(benchmark::RegisterBenchmark("BM_Zeigen", BM_Zeigen)->Args({n, fenster}));
      fuer(benchmark::RegisterBenchmark("BM_ZeigenStatt", BM_ZeigenStatt)->Args({n, fenster})->Iterations(20));
      fuer(benchmark::RegisterBenchmark("BM_Zeile", BM_Zeile)->Args({n, fenster}));
      fuer(benchmark::RegisterBenchmark("BM_Seite", BM_Seite)->Args({n, fenster}));
      fuer(benchmark::RegisterBenchmark("BM_Ende", BM_Ende)->Args({n, fenster}));
      fuer(benchmark::RegisterBenchmark("BM_GeheZu", BM_GeheZu)->Args({n, fenster}));
      fuer(benchmark::RegisterBenchmark("BM_Groesse", BM_Groesse)->Args({n, fenster, 4})->Args({n, fenster, 200}));
      fuer(benchmark::RegisterBenchmark("BM_Zeichnen", BM_Zeichnen)->Args({n, fenster}));
    }
    benchmark::RegisterBenchmark("BM_Klick", BM_Klick)->Args({n, 0})->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_Vorlesetext", BM_Vorlesetext)->Args({n, 0})->UseRealTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_Langzahl", BM_Langzahl)->Arg(n)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_Zerlegen", BM_Zerlegen)->Arg(n)->UseRealTime()->Unit(benchmark::kMillisecond);
  }
}

}  // namespace

int main(int argc, char** argv) {
  // A desktop's screen, on which a window of the size above is an ordinary one.
  const QString schirm = QDir::temp().filePath("trelbin-zeilen-bench-schirm.json");
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    QFile datei(schirm);
    if (datei.open(QIODevice::WriteOnly))
      datei.write(R"({ "screens": [ { "name": "desktop", "x": 0, "y": 0, "width": 1920, "height": 1080,)"
                  R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] })");
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + schirm).toLocal8Bit());
  }
  QApplication app(argc, argv);
  Anmelden();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  QFile::remove(schirm);
  return 0;
}
