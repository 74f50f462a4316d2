use plyset::Vec3;
use quelm_plyset_derive::ShaderType;

#[derive(ShaderType)]
struct TooSmall<'a> {
    #[shader(align(4))]
//                 ^ shader(align) attribute value must be at least 16 (field's type alignment)
    a: &'a Vec3,
    #[shader(size(11))]
//                ^^ size attribute value must be at least 12 (field's type size)
    b: Vec3,
    #[shader(align(16), size(12))]
    just_enough: Vec3,
}
