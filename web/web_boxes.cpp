// Message and error boxes: elements in the page's message layer, answered by their OK later.
#include "web/web_host.h"

using emscripten::val;

bool WebHost::ShowBox(const BoxRequest& request) {
  // The text comes translated; the title is the program's name, in the language shown too.
  val box = BuildMessageBox(Shown(request.title), request.text, request.id, request.error);
  // Centred over the window it belongs to, as a desktop box over its parent; otherwise the
  // style sheet centres it on the page.
  if (request.over && IsRealized(*request.over)) {
    val window = Built(*request.over).built.element;
    if (!window["hidden"].as<bool>()) {
      val rect = window.call<val>("getBoundingClientRect");
      const double x = rect["left"].as<double>() + rect["width"].as<double>() / 2;
      const double y = rect["top"].as<double>() + rect["height"].as<double>() / 2;
      box["style"].set("left", std::to_string(static_cast<int>(x)) + "px");
      box["style"].set("top", std::to_string(static_cast<int>(y)) + "px");
    }
  }
  boxes_.push_back({request.id, box});
  UpdateBlocking();
  return false;
}

void WebHost::MessageAnswered(int id) {
  const auto found = std::ranges::find_if(boxes_, [id](const Box& box) { return box.id == id; });
  if (found == boxes_.end()) return;
  found->element.call<void>("remove");
  boxes_.erase(found);
  BoxAnswered(id);
  UpdateBlocking();
}

void WebHost::RemoveBoxes() {
  for (Box& box : boxes_) box.element.call<void>("remove");
  boxes_.clear();
}
