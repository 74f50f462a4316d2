// More errors follow from these.

use quelm_plyset_derive::ShaderType;

#[derive(ShaderType)]
struct UnmarkedArray {
    items: Vec<u32>,
//         ^^^^^^^^ ShaderSize
}

#[derive(ShaderType)]
struct NotAnArray {
    #[shader(size(runtime))]
    items: [u32; 4],
//         ^^^^^^^^ RuntimeSizedArray
}
