// Files on the page: the browser's file picker for a file to open, a download for a file to
// save, and a file that the page's address names, fetched from the page's own folder. The page's
// script (sortdemo_events.js) reads the bytes and answers by the number of the request.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <string_view>
#include <utility>

#include "web/web_host.h"

using emscripten::val;

namespace {

// The numbers of the page's requests, unique across hosts: an answer that comes after its host
// has gone finds no request of the next one.
int NextFileRequest() {
  static int next = 0;
  return ++next;
}

// The picker's `accept` from a dialog's filter: "Уроки (*.urok *.txt)" -> ".urok,.txt".
std::string AcceptOf(std::string_view filter) {
  std::string accept;
  for (std::size_t at = filter.find("*."); at != std::string_view::npos;
       at = filter.find("*.", at + 1)) {
    std::size_t end = at + 1;
    while (end < filter.size() && filter[end] != ' ' && filter[end] != ')' && filter[end] != ';')
      ++end;
    if (!accept.empty()) accept += ',';
    accept += filter.substr(at + 1, end - at - 1);
  }
  return accept;
}

// Why the address's name is not one the page fetches: only a plain file name of the folder is
// (no folder of its own, no way up, no scheme or other site); empty when it is one.
std::string NotAPlainFileName(std::string_view name, std::string_view parameter,
                              std::string_view folder) {
  const std::string where = "в адресе страницы после «?" + std::string(parameter) + "=» ";
  if (name.empty()) return where + "не указано имя файла";
  bool plain = name.find_first_of("/\\:") == std::string_view::npos &&
               name.find("..") == std::string_view::npos && name.front() != '.';
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) plain = false;
  }
  if (plain) return {};
  return where + "можно указать только имя файла из папки " + std::string(folder) +
         " рядом со страницей, без «/», «\\», «:» и «..»";
}

std::string NotReadReason(std::string_view why, int status, std::string_view folder) {
  if (why == "missing") return "файла нет в папке " + std::string(folder) + " рядом со страницей";
  if (why == "status") return "сервер не отдал файл (ответ " + std::to_string(status) + ")";
  if (why == "network") return "файл не загружен: сервер не ответил";
  return "файл не прочитан";
}

// The bytes of a Uint8Array.
std::string BytesOf(const val& array) {
  const auto length = array["length"].as<std::size_t>();
  std::string bytes(length, '\0');
  val(emscripten::typed_memory_view(length, reinterpret_cast<unsigned char*>(bytes.data())))
      .call<void>("set", array);
  return bytes;
}

}  // namespace

// The picker opens from the learner's menu command (the browser opens one only from the
// learner's own click or key); an older picker's request is given up, as its input is.
void WebHost::ShowOpenDialog(WindowId, const FileToOpen& request,
                             std::function<void(const OpenedFile&)> done) {
  if (!options_.fileDialogs) return;
  fileRequests_.erase(pickerRequest_);
  pickerRequest_ = NextFileRequest();
  fileRequests_[pickerRequest_] = {.done = std::move(done), .folder = {}};
  val::module_property("sortdemoChooseFile")(pickerRequest_, AcceptOf(request.filter),
                                             static_cast<double>(request.maxBytes));
}

// The text leaves as a download under the suggested name, into the browser's own folder for
// downloads: there is nothing more to learn of where it went.
void WebHost::ShowSaveDialog(WindowId, const FileToSave& request,
                             std::function<void(const SavedFile&)> done) {
  if (!options_.fileDialogs) return;
  const std::string name(request.suggestedName);
  val::module_property("sortdemoDownloadText")(
      name,
      val(emscripten::typed_memory_view(
          request.bytes.size(), reinterpret_cast<const unsigned char*>(request.bytes.data()))));
  done(SavedFile{.where = name, .error = {}});
}

void WebHost::OpenFromAddress(const AddressedFile& file,
                              std::function<void(const OpenedFile&)> open) {
  const val named = val::global("URLSearchParams")
                        .new_(val::global("location")["search"])
                        .call<val>("get", std::string(file.parameter));
  if (named.isNull() || named.isUndefined()) return;
  const std::string name = named.as<std::string>();
  auto give = [this, window = file.window, open = std::move(open)](const OpenedFile& opened) {
    if (Ended()) return;
    RunAsHandler(window, [&] { open(opened); });
  };
  if (std::string refused = NotAPlainFileName(name, file.parameter, file.folder);
      !refused.empty()) {
    give(OpenedFile{.name = name, .bytes = {}, .error = std::move(refused)});
    return;
  }
  const int request = NextFileRequest();
  fileRequests_[request] = {.done = std::move(give), .folder = std::string(file.folder)};
  val::module_property("sortdemoFetchFile")(request, std::string(file.folder), name,
                                            static_cast<double>(file.maxBytes));
}

void WebHost::AnswerFileRequest(int request, const OpenedFile& file) {
  const auto found = fileRequests_.find(request);
  if (found == fileRequests_.end()) return;
  const std::function<void(const OpenedFile&)> done = std::move(found->second.done);
  fileRequests_.erase(found);
  if (request == pickerRequest_) pickerRequest_ = 0;
  done(file);
}

void WebHost::FileRead(int request, const std::string& name, std::string bytes) {
  AnswerFileRequest(request, OpenedFile{.name = name, .bytes = std::move(bytes), .error = {}});
}

void WebHost::FileNotRead(int request, const std::string& name, std::string_view why, int status) {
  const auto found = fileRequests_.find(request);
  if (found == fileRequests_.end()) return;
  const std::string reason = NotReadReason(why, status, found->second.folder);
  AnswerFileRequest(request, OpenedFile{.name = name, .bytes = {}, .error = reason});
}

void WebHost::FileRequestEnded(int request) {
  fileRequests_.erase(request);
  if (request == pickerRequest_) pickerRequest_ = 0;
}

namespace {

void FileReadFromPage(int request, const std::string& name, const val& bytes) {
  if (WebHost* host = WebHost::Active()) host->FileRead(request, name, BytesOf(bytes));
}

void FileNotReadFromPage(int request, const std::string& name, const std::string& why, int status) {
  if (WebHost* host = WebHost::Active()) host->FileNotRead(request, name, why, status);
}

void FileRequestEndedFromPage(int request) {
  if (WebHost* host = WebHost::Active()) host->FileRequestEnded(request);
}

}  // namespace

EMSCRIPTEN_BINDINGS(sortdemo_files) {
  emscripten::function("sortdemoFileRead", &FileReadFromPage);
  emscripten::function("sortdemoFileNotRead", &FileNotReadFromPage);
  emscripten::function("sortdemoFileRequestEnded", &FileRequestEndedFromPage);
}
