// What the "user" does in the next modal dialog. Tests and scripts queue answers ahead of the
// action that opens the dialog; the host never waits.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace refhost {

struct ModalStep {
  enum class Kind { Click, Type, Dismiss };
  Kind kind = Kind::Click;
  int32_t item = 0;
  std::string text;  // for Type
};

struct ModalAnswer {
  std::vector<ModalStep> steps;

  static ModalAnswer click(int32_t item) { return {{{ModalStep::Kind::Click, item, {}}}}; }
  static ModalAnswer dismiss() { return {{{ModalStep::Kind::Dismiss, 0, {}}}}; }
  ModalAnswer& thenType(int32_t item, std::string text) {
    steps.push_back({ModalStep::Kind::Type, item, std::move(text)});
    return *this;
  }
  ModalAnswer& thenClick(int32_t item) {
    steps.push_back({ModalStep::Kind::Click, item, {}});
    return *this;
  }
};

// One dialog or alert as the user saw it.
struct ShownDialog {
  struct Item {
    int32_t id = 0;
    std::string type;
    std::string text;
    int32_t pictureId = 0;
  };
  enum class Kind { Modal, Alert };

  Kind kind = Kind::Modal;
  std::string plugin;
  std::string name;
  int32_t resourceId = 0;
  std::string caption;
  int32_t width = 0;
  int32_t height = 0;
  std::vector<Item> items;  // as shown, after the dialog's initialisation
  int32_t result = 0;
  bool answeredByQueue = false;       // false: the host took its default answer
  std::vector<std::string> problems;  // answers that did not fit the dialog

  // The text of the item with that number, empty if there is none.
  std::string textOf(int32_t id) const {
    for (const auto& item : items) {
      if (item.id == id) return item.text;
    }
    return {};
  }
};

}  // namespace refhost
