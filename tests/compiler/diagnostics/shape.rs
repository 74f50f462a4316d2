use quelm_plyset_derive::ShaderType;

#[derive(ShaderType)]
//       ^^^^^^^^^^ Only non empty structs with named fields are supported!
enum Enum {
    A = size_of::<Result<u8, u8>>() as isize,
    B = 1 << 2,
}

#[derive(ShaderType)]
//       ^^^^^^^^^^ Only non empty structs with named fields are supported!
union Union {
    a: u32,
}

#[derive(ShaderType)]
//       ^^^^^^^^^^ Only non empty structs with named fields are supported!
struct Tuple<T>(#[shader(nonsense)] T) where T: Copy;

#[derive(ShaderType)]
//       ^^^^^^^^^^ Only non empty structs with named fields are supported!
struct Unit;

#[derive(ShaderType)]
//       ^^^^^^^^^^ Only non empty structs with named fields are supported!
struct Empty {}
