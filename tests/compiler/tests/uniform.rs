//! The assertions that decide whether a struct may go in a uniform buffer.

use plyset::{ShaderSize, ShaderType};
use quelm_plyset_derive::ShaderType;

/// 20 bytes aligned to 4, which a uniform buffer aligns to 16 as it does every struct.
#[derive(ShaderType)]
struct Block {
    #[shader(size(20))]
    word: u32,
}

#[derive(ShaderType)]
struct Pair<First, Second: ShaderSize> {
    a: First,
    r#type: Second,
}

fn complaint<T: ShaderType>() -> Option<String> {
    std::panic::catch_unwind(T::UNIFORM_COMPAT_ASSERT).err().map(|panic| *panic.downcast().unwrap())
}

#[test]
fn a_struct_must_start_at_a_multiple_of_its_uniform_alignment() {
    #[derive(ShaderType)]
    struct Aligned {
        a: [plyset::Vec4; 2],
        b: u32,
        #[shader(align(16))]
        c: Block,
    }
    #[derive(ShaderType)]
    struct TooLittle {
        a: u32,
        #[shader(align(8))]
        b: Block,
    }
    assert_eq!(complaint::<Pair<u32, f32>>(), None);
    assert_eq!(complaint::<Aligned>(), None);
    assert_eq!(
        complaint::<TooLittle>().unwrap(),
        "offset of field 'b' must be a multiple of 16 (current offset: 8)"
    );
}

#[test]
fn the_field_after_a_struct_must_keep_its_distance() {
    #[derive(ShaderType)]
    struct Enlarged {
        #[shader(size(32))]
        a: Block,
        b: u32,
    }
    #[derive(ShaderType)]
    struct Moved {
        a: Block,
        #[shader(align(16))]
        b: u32,
    }
    assert_eq!(complaint::<Enlarged>(), None);
    assert_eq!(complaint::<Moved>(), None);
    assert_eq!(
        complaint::<Pair<Block, u32>>().unwrap(),
        "offset between fields 'a' and 'r#type' must be at least 32 (currently: 20)"
    );
}

#[test]
fn a_nested_struct_is_checked_before_its_own_offset() {
    assert_eq!(
        complaint::<Pair<plyset::Vec2, Pair<u32, Block>>>().unwrap(),
        "offset of field 'r#type' must be a multiple of 16 (current offset: 4)"
    );
}
