// Usage: write_workload STRUCTS FIELDS
//
// Writes workload.rs, a crate of that many derived structs, and outputs.rs, an array with the
// text of each one's expansion for the floor to return.

#include <fstream>

#include "benchmarks/sample.h"
#include "quelm_plyset_derive/src/lib.h"
#include "rust_syntax/tests/support.h"

int main(int argc, char** argv) {
  using namespace rust_syntax::support;
  if (argc != 3) return 2;

  std::ofstream workload("workload.rs");
  std::ofstream outputs("outputs.rs");
  workload << "use plyset::{Mat3, Vec2, Vec3, Vec4};\n";
  outputs << "[\n";
  for (std::size_t i = 0; i < std::stoul(argv[1]); ++i) {
    const std::string item = sample_struct("S" + std::to_string(i), std::stoul(argv[2]));
    workload << "#[derive(derive::ShaderType)]\n" << item;
    const rust_syntax::TokenStream input = tokens_of(item);
    const rust_syntax::Code output = quelm_plyset_derive::derive_shader_type(input);
    outputs << "r#\"" << print(unpack(output.bytes(), input)) << "\"#,\n";
  }
  outputs << "]\n";
  return workload.flush() && outputs.flush() ? 0 : 1;
}
