# Writes OUTPUT, a C++ file that holds every file of the page's folder (WEB_DIR) as bytes, found
# by findWebAsset (web_assets.h). index.html is served at "/", the others under "/app/".
file(GLOB assets RELATIVE ${WEB_DIR} ${WEB_DIR}/*.html ${WEB_DIR}/*.css ${WEB_DIR}/*.js
     ${WEB_DIR}/*.svg)
list(SORT assets)
set(arrays "")
set(table "")
set(index 0)
foreach(asset IN LISTS assets)
  file(READ ${WEB_DIR}/${asset} bytes HEX)
  string(LENGTH "${bytes}" hexLength)
  math(EXPR length "${hexLength} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${bytes}")
  if(asset MATCHES "\\.html$")
    set(type "text/html; charset=utf-8")
  elseif(asset MATCHES "\\.css$")
    set(type "text/css; charset=utf-8")
  elseif(asset MATCHES "\\.js$")
    set(type "text/javascript; charset=utf-8")
  else()
    set(type "image/svg+xml")
  endif()
  if(asset STREQUAL "index.html")
    set(path "/")
  else()
    set(path "/app/${asset}")
  endif()
  string(APPEND arrays "const char asset${index}[] = {${bytes}};\n")
  string(APPEND table "    {\"${path}\", \"${type}\", {asset${index}, ${length}}},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE ${OUTPUT}.new "// Made by embed_web_assets.cmake from host/serve/web; do not edit.
#include \"host/serve/web_assets.h\"

namespace refhost::serve {
namespace {

${arrays}
const WebAsset kAssets[] = {
${table}};

}  // namespace

const WebAsset* findWebAsset(std::string_view path) {
  for (const WebAsset& asset : kAssets) {
    if (asset.path == path) return &asset;
  }
  return nullptr;
}

}  // namespace refhost::serve
")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
