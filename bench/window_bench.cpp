// Click-to-repaint: "next Nr." pressed and the window drawn again, for numbers short and huge, the same or another.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "app/fenster/TrelbinUnit.h"

namespace {

std::string Number(int shape, std::size_t n) {
  std::string text(n, '0');
  std::mt19937 rng(2718);
  if (shape == 0)
    for (auto& c : text) c = static_cast<char>('0' + rng() % 10);
  // "10000" over and over: each group hangs on the one behind it, the hardest case.
  if (shape == 2)
    for (std::size_t i = 0; i < n; i += 5) text[i] = '1';
  return text;
}

// Loads a file of the one number through the dialog, as a user would.
void Load(trelbin::TTrelbinForm& form, const std::string& number) {
  const auto path = std::filesystem::temp_directory_path() / "trelbin-window-bench.txt";
  std::ofstream(path, std::ios::binary) << number;
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, path] {
    if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
      timer->deleteLater();
      auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
      edit->setText(QString::fromStdString(path.string()));
      emit edit->returnPressed();
    }
  });
  timer->start(5);
  form.TrelbinladenButton->click();
  std::filesystem::remove(path);
}

void BM_ClickToRepaint(benchmark::State& state) {
  trelbin::TTrelbinForm form;
  form.show();
  Load(form, Number(static_cast<int>(state.range(0)), static_cast<std::size_t>(state.range(1))));
  for (auto _ : state) {
    form.NextNrButton->click();
    form.repaint();
  }
  static const char* labels[] = {"random digits", "zeros only", "10000 repeated"};
  state.SetLabel(labels[state.range(0)]);
}
// Up to 1 GiB, the largest number a click should still repaint in a blink.
BENCHMARK(BM_ClickToRepaint)
    ->ArgsProduct({{0}, {30, 10'000'000, 200 << 20, 1 << 30}})
    ->ArgsProduct({{1, 2}, {10'000'000, 200 << 20, 1 << 30}})
    ->Unit(benchmark::kMillisecond);

// Two long numbers in turn: each click lays another number out, its rows measured anew,
// and where they scroll measured again beside the scroll bar.
void BM_ClickToAnotherNumber(benchmark::State& state) {
  trelbin::TTrelbinForm form;
  form.show();
  const auto n = static_cast<std::size_t>(state.range(0));
  Load(form, Number(0, n) + "\n" + Number(2, n) + "\n");
  for (auto _ : state) {
    form.NextNrButton->click();
    form.repaint();
  }
}
BENCHMARK(BM_ClickToAnotherNumber)->Arg(5000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
