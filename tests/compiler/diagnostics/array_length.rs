use plyset::ArrayLength;
use quelm_plyset_derive::ShaderType;

#[derive(ShaderType)]
struct NoArray {
    length: plyset::ArrayLength,
//          ^^^^^^^^^^^^^^^^^^^ `ArrayLength` type can only be used within a struct containing a runtime-sized array marked as `#[shader(size(runtime))]`!
}

macro_rules! twice {
    ($second:ty) => {
        #[derive(ShaderType)]
        struct Twice {
            first: ArrayLength,
            second: $second,
            #[shader(size(runtime))]
            items: Vec<u32>,
        }
    };
}
twice!(::plyset::ArrayLength);
//     ^^^^^^^^^^^^^^^^^^^^^ only one field can use the `ArrayLength` type!
