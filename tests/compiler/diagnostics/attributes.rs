use quelm_plyset_derive::ShaderType;

#[derive(ShaderType)]
struct Grammar {
    #[shader]
//    ^^^^^^ expected attribute arguments in parentheses: #[shader(...)]
    #[shader = "x"]
//           ^ expected parentheses: #[shader(...)]
    #[shader((align(4)))]
//           ^ expected `align` or `size`
    #[shader(offset(4))]
//           ^^^^^^ unknown shader attribute, expected `align` or `size`
    #[shader(align = 4)]
//           ^^^^^ expected attribute arguments in parentheses: `align(...)`
    #[shader(size)]
//           ^^^^ expected attribute arguments in parentheses: `size(...)`
    #[shader(align(3))]
//                  ^ expected a power of 2 u32 literal
    #[shader(size(-1))]
//                ^ expected u32 literal or `runtime` identifier
    #[shader(align(4) size(4))]
//                    ^^^^ expected `,`
    #[shader(align(4 [8]))]
//                   ^^^ unexpected token, expected `)`
    a: u32,
}

#[derive(ShaderType)]
struct Rules {
    #[shader(align(16), align(32))]
//                            ^^ duplicate `align(X)` attribute
    #[shader(size(runtime))]
//                ^^^^^^^ only the last field can be `size(runtime)`
    a: Vec<u32>,
    #[shader(size(runtime), size(8))]
//                               ^ duplicate `size(X)` attribute
    b: Vec<u32>,
}

macro_rules! sized {
    ($size:expr) => {
        #[derive(ShaderType)]
        struct FromMacro {
            #[shader(size($size))]
            a: u32,
        }
    };
}
sized!(1.5);
//     ^^^ expected u32 literal or `runtime` identifier
