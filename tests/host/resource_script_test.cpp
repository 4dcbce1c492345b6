// The resource compiler's Windows resource script: every resource of the table, with its type's
// script name, its id and its bytes unchanged, in a form windres reads.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/rescomp/compiler.h"
#include "tools/rescomp/manifest_error.h"
#include "tools/rescomp/resource_script.h"

namespace {

using rescomp::Resource;
using rescomp::ResourceType;

struct ScriptResource {
  int32_t id;
  std::string type;
  std::vector<std::byte> data;
  // Defaulted equality lets whole read-back lists be compared with one EXPECT_EQ.
  bool operator==(const ScriptResource&) const = default;
};

// Reads back the resources of a script as windres would: "id TYPE BEGIN strings END", each
// string of \xHH escapes.
std::vector<ScriptResource> readScript(const std::string& script) {
  std::vector<ScriptResource> found;
  // The id is decimal, and the type must be word characters, so "STR " can only appear as "STR_".
  // At least one quoted line must sit between BEGIN and END.
  const std::regex block(R"((\d+) (\w+)\nBEGIN\n((?:  "[^"\n]*"\n)+)END\n)");
  const std::regex escape(R"(\\x([0-9a-f]{2}))");
  for (auto it = std::sregex_iterator(script.begin(), script.end(), block);
       it != std::sregex_iterator(); ++it) {
    ScriptResource r{std::stoi((*it)[1]), (*it)[2], {}};
    const std::string strings = (*it)[3];
    for (auto b = std::sregex_iterator(strings.begin(), strings.end(), escape);
         b != std::sregex_iterator(); ++b) {
      // Only \xHH escapes are collected, so a byte written any other way would drop out and the
      // comparison would fail.
      r.data.push_back(static_cast<std::byte>(std::stoi((*b)[1], nullptr, 16)));
    }
    found.push_back(std::move(r));
  }
  return found;
}

std::vector<std::byte> bytesOf(std::string_view text) {
  std::vector<std::byte> out;
  for (char c : text) out.push_back(static_cast<std::byte>(c));
  return out;
}

TEST(ResourceScript, NamesEveryTypeAsTheScriptLanguageAllows) {
  const std::vector<std::tuple<ResourceType, std::string>> cases{
      {{'P', 'I', 'P', 'L'}, "PIPL"},  {{'D', 'L', 'O', 'G'}, "DLOG"},
      {{'S', 'T', 'R', ' '}, "STR_"},  {{'B', 'M', 'P', ' '}, "BMP_"},
      {{'I', 'C', 'O', 'N'}, "ICON_"}, {{'I', 'C', 'N', 'M'}, "ICNM"},
      {{'M', 'E', 'N', 'U'}, "MENU_"}};
  // Types ending in a space swap it for an underscore, ICON and MENU gain a trailing underscore,
  // and the others stay as they are.
  for (const auto& [type, name] : cases) EXPECT_EQ(rescomp::windowsTypeName(type), name);
}

TEST(ResourceScript, HoldsTheBytesOfEveryResourceOfTheManifest) {
  const auto manifest = nlohmann::json::parse(R"({
      "pipl": {"id": 16000, "trailingNul": true, "properties": [
        {"vendor": "ADBE", "key": "kind", "id": 0, "fourcc": "SPEA"}]},
      "stringLists": [{"id": 100, "strings": ["\"quoted\\\" and \\\\", "", "é"]}],
      "menus": [{"id": 700, "title": "T", "entries": [{"command": 0, "text": "Show"}]}]})");
  const rescomp::Compilation compiled = rescomp::compileManifest(manifest, {});
  const std::string script = rescomp::buildResourceScript(compiled.resources);

  std::vector<ScriptResource> expected;
  for (const Resource& r : compiled.resources) {
    // The expected list is built from the compiler's own output, so the test checks transcription,
    // not compilation.
    expected.push_back({r.id, rescomp::windowsTypeName(r.type), r.data});
  }
  EXPECT_EQ(readScript(script), expected);
  // Fixing the count stops an empty compilation from passing by matching an empty read-back.
  EXPECT_EQ(expected.size(), 5u);
  EXPECT_NE(script.find("LANGUAGE 9, 1\n"), std::string::npos);  // US English
}

TEST(ResourceScript, SplitsLongDataIntoLinesAndKeepsEmptyData) {
  std::vector<std::byte> long_(100);
  // i × 7 goes up to 693, and the byte cast wraps it, so the data covers many byte values.
  for (size_t i = 0; i < long_.size(); ++i) long_[i] = static_cast<std::byte>(i * 7);
  const std::vector<Resource> resources{{{'I', 'C', 'O', 'N'}, 5, long_, "a"},
                                        {{'S', 'T', 'R', ' '}, 9, {}, "b"}};
  const std::string script = rescomp::buildResourceScript(resources);
  const std::vector<ScriptResource> expected{{5, "ICON_", long_}, {9, "STR_", {}}};
  EXPECT_EQ(readScript(script), expected);
  // At four characters per escape, 100 bytes on one line would be 400 characters, so the data has
  // to be split across lines.
  for (size_t start = 0, end; (end = script.find('\n', start)) != std::string::npos;
       start = end + 1) {
    EXPECT_LE(end - start, 200u) << "a line of the script is too long for people to read";
  }
  // Empty data is still written as one empty string, which the BEGIN/END pattern needs.
  EXPECT_NE(script.find("  \"\"\n"), std::string::npos);
}

TEST(ResourceScript, RefusesIdsWindowsCannotNameAndDuplicates) {
  // Ids 0, 65536 and -5 are refused. The error starts with the resource's label, and a duplicate
  // names the labels of both declarations.
  const std::vector<std::tuple<std::vector<Resource>, std::string>> cases{
      {{{{'D', 'L', 'O', 'G'}, 0, {}, "dialogs[0]"}}, "dialogs[0]: id 0 cannot name"},
      {{{{'D', 'L', 'O', 'G'}, 65536, {}, "dialogs[1]"}}, "dialogs[1]: id 65536 cannot name"},
      {{{{'D', 'L', 'O', 'G'}, -5, {}, "dialogs[2]"}}, "dialogs[2]: id -5 cannot name"},
      {{{{'S', 'T', 'R', ' '}, 4, bytesOf("a"), "x"}, {{'S', 'T', 'R', ' '}, 4, {}, "y"}},
       "'STR ' 4 is declared twice: by x and by y"}};
  for (const auto& [resources, message] : cases) {
    try {
      rescomp::buildResourceScript(resources);
      // Records the failure and moves on, so one case that does not throw does not hide the later
      // ones.
      ADD_FAILURE() << message;
    } catch (const rescomp::ManifestError& e) {
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
