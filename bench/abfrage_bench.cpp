// A recall of a long number: a key typed and its frame, and the check of an answer, from 30 to 10 M digits.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QWindow>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "app/abfrage/Abfragestand.h"
#include "app/anzeige/Langzahl.h"
#include "app/anzeige/Wertezeilen.h"
#include "app/fenster/TrelbinUnit.h"
#include "bench/Formen.h"
#include "zerlegen/Zerlegen.h"

namespace {

using namespace trelbin;
using Clock = std::chrono::steady_clock;

std::shared_ptr<const TLangzahl> Zahl(std::size_t n) {
  static std::size_t groesse = 0;
  static std::shared_ptr<const TLangzahl> zahl;
  if (groesse != n) {
    const std::string& ziffern = bench::Zwischen(bench::Zufall, n);
    zahl = Langzahl(ziffern, Zerlegen(ziffern));
    groesse = n;
  }
  return zahl;
}

// A key typed in a recall of the whole number, in the window as a desktop's often is, with
// the layout and the frame it brings.
void BM_Taste(benchmark::State& state) {
  static TTrelbinForm* form = [] {
    auto* neu = new TTrelbinForm;
    neu->show();
    neu->resize(1000, 600);
    while (!neu->windowHandle() || !neu->windowHandle()->isExposed()) QCoreApplication::processEvents();
    return neu;
  }();
  form->findChild<TWerteZeilen*>()->Zahl(Zahl(static_cast<std::size_t>(state.range(0))));
  form->AbfragenClick();
  const std::string& ziffern = bench::Zwischen(bench::Zufall, static_cast<std::size_t>(state.range(0)));
  std::size_t i = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    const QString zeichen(QChar(ziffern[i++ % ziffern.size()]));
    QKeyEvent taste(QEvent::KeyPress, Qt::Key_0 + (zeichen[0].unicode() - u'0'), Qt::NoModifier, zeichen);
    QCoreApplication::sendEvent(form, &taste);
    form->repaint();
    QCoreApplication::processEvents();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
    // Typed far, the answer starts again, so that every size types at its start.
    if (i % 200 == 0) {
      QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QCoreApplication::sendEvent(form, &escape);
      form->AbfragenClick();
    }
  }
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(form, &escape);
}

// The check of an answer typed whole, with three digits wrong far apart.
void BM_Pruefen(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  const std::string& ziffern = bench::Zwischen(bench::Zufall, n);
  QString antwort = QString::fromLatin1(ziffern);
  for (const std::size_t an : {n / 4, n / 2, 3 * n / 4}) antwort[an] = antwort[an] == u'1' ? u'2' : u'1';
  for (auto _ : state) {
    state.PauseTiming();
    TAbfragestand stand;
    stand.Beginne(Zahl(n), 0);
    stand.Tippe(antwort);
    state.ResumeTiming();
    stand.Pruefe();
    benchmark::DoNotOptimize(stand.Ergebnis().Richtige);
  }
}

}  // namespace

BENCHMARK(BM_Taste)->Arg(30)->Arg(1'000)->Arg(100'000)->Arg(10'000'000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pruefen)->Arg(30)->Arg(1'000)->Arg(100'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  const QString schirm = QDir::temp().filePath("trelbin-abfrage-bench-schirm.json");
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    QFile datei(schirm);
    if (datei.open(QIODevice::WriteOnly))
      datei.write(R"({ "screens": [ { "name": "desktop", "x": 0, "y": 0, "width": 1920, "height": 1080,)"
                  R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] })");
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + schirm).toLocal8Bit());
  }
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  QFile::remove(schirm);
  return 0;
}
