#pragma once
// file:// addresses of local files, written with %XX escapes and read back.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The address of a file: "/home/a b.pdf" -> "file:///home/a%20b.pdf", "C:/x.pdf" -> "file:///C:/x.pdf".
// Every byte but letters, digits, "-._~", '/' and a drive's ':' is escaped.
std::string file_address(std::string_view path);
// The path a file:// address (any case) names, its escapes decoded, "/C:/..." read as a drive; none
// for another address, or when an escape is malformed ("%4", "%zz") or stands for a NUL.
std::optional<std::string> file_address_path(std::string_view url);

}  // namespace engine
