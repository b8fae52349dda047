#include "qt/qt_chart_module.h"

#include <dlfcn.h>

namespace {

constexpr const char* kCannotOpen = "Окно графика роста не открывается: ";

QString LoaderError() {
  const char* text = dlerror();
  return text != nullptr ? QString::fromLocal8Bit(text) : QString("модуль графика не загружен.");
}

}  // namespace

OpenedGrowthChart OpenGrowthChart(const std::filesystem::path& module) {
  // A relative name would be looked up along the library search path, which the environment
  // sets: only a file named whole is loaded.
  if (!module.is_absolute())
    return {.window = nullptr, .error = QString(kCannotOpen) + "модуль графика не найден."};
  void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return {.window = nullptr, .error = QString(kCannotOpen) + LoaderError()};
  auto make = reinterpret_cast<MakeGrowthChartWindow>(dlsym(handle, kMakeGrowthChartWindow));
  if (make == nullptr) {
    dlclose(handle);
    return {.window = nullptr,
            .error = QString(kCannotOpen) + QString::fromStdString(module.string()) +
                     " не модуль графика этой программы."};
  }
  return {.window = std::unique_ptr<QtGrowthChartWindow>(make()), .error = {}};
}
