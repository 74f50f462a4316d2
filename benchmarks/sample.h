#pragma once

#include <iterator>
#include <string>

/// The source of a struct with this many fields of everyday types.
inline std::string sample_struct(const std::string& name, std::size_t field_count) {
  constexpr const char* kTypes[] = {"f32",  "Vec3", "u32",       "Vec4",
                                    "Mat3", "Vec2", "[Vec4; 2]", "f32"};
  std::string source = "pub struct " + name + " {\n";
  for (std::size_t i = 0; i < field_count; ++i) {
    source += "    pub field_" + std::to_string(i) + ": " + kTypes[i % std::size(kTypes)] + ",\n";
  }
  return source + "}\n";
}
