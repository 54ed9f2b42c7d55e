#pragma once

// Percent-escaping of form fields. A form body and a GET query string are both
// written as key=value pairs joined by "&", with every key and value escaped,
// so that an "&", "=", "#" or space inside a value cannot change the request.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using FormFields = std::vector<std::pair<std::string, std::string>>;

// application/x-www-form-urlencoded escaping: letters, digits and "-._~" stay,
// a space becomes "+", every other byte becomes "%XX" (upper-case hex).
std::string EscapeFormComponent(std::string_view text);

// The pairs in their order, each escaped as key=value, joined by "&".
// No pairs give an empty text.
std::string EncodeForm(const FormFields& fields);

}  // namespace engine
