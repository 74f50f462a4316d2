//! Offsets, paddings and bytes, all worked out by hand from WGSL's rules.

use std::fmt::Debug;

use plyset::private::{CreateFrom, ReadFrom, StructMetadata, WriteInto};
use plyset::{ArrayLength, CalculateSizeFor, Mat3, ShaderSize, ShaderType, Vec2, Vec3};
use quelm_plyset_derive::ShaderType;

#[derive(Debug, PartialEq)]
struct Layout<const N: usize> {
    align: u64,
    size: u64,
    offsets: [u64; N],
    paddings: [u64; N],
}

#[track_caller]
fn assert_layout<T, const N: usize>(_: &T, expected: Layout<N>)
where
    T: ShaderType<ExtraMetadata = StructMetadata<N>>,
{
    let (align, size) = (T::METADATA.alignment().get(), T::METADATA.min_size().get());
    let StructMetadata { offsets, paddings } = T::METADATA.extra;
    assert_eq!(Layout { align, size, offsets, paddings }, expected);
}

fn bytes_of(words: &[u32]) -> Vec<u8> {
    words.iter().flat_map(|word| word.to_le_bytes()).collect()
}

/// `value` is written as these 32-bit words, and comes back from them both ways.
#[track_caller]
fn assert_words<T>(value: &T, words: &[u32])
where
    T: ShaderType + WriteInto + ReadFrom + CreateFrom + Default + PartialEq + Debug,
{
    let bytes = bytes_of(words);
    assert_eq!(plyset::write(value), bytes);
    assert_eq!(plyset::create::<T>(&bytes), *value);
    let mut existing = T::default();
    plyset::read(&mut existing, &bytes);
    assert_eq!(existing, *value);
}

/// A float that is written as the word `bits`.
fn float(bits: u32) -> f32 {
    f32::from_bits(bits)
}

#[test]
fn overrides_move_fields_and_count_as_padding() {
    #[derive(ShaderType, Debug, Default, PartialEq)]
    struct S {
        a: [u32; 3],
        #[shader(align(16))]
        #[shader(size(8))]
        b: u32,
        c: Vec2,
    }
    let value = S { a: [1, 2, 3], b: 4, c: Vec2([5, 6].map(float)) };
    assert_layout(
        &value,
        Layout { align: 16, size: 32, offsets: [0, 16, 24], paddings: [4, 4, 0] },
    );
    assert_words(&value, &[1, 2, 3, 0, 4, 0, 5, 6]);
}

#[test]
fn the_size_of_a_value_counts_an_override_on_the_last_field() {
    #[derive(ShaderType, Debug, Default, PartialEq)]
    struct S {
        a: u32,
        #[shader(size(32))]
        b: u32,
    }
    let value = S { a: 1, b: 2 };
    assert_layout(&value, Layout { align: 4, size: 36, offsets: [0, 4], paddings: [0, 28] });
    assert_eq!((value.size().get(), S::SHADER_SIZE.get()), (36, 36));
    assert_words(&value, &[1, 2, 0, 0, 0, 0, 0, 0, 0]);
}

#[test]
fn a_nested_struct_brings_its_alignment_and_trailing_padding() {
    #[derive(ShaderType, Debug, Default, PartialEq)]
    struct Inner {
        v: Vec2,
        n: u32,
    }
    #[derive(ShaderType, Debug, Default, PartialEq)]
    struct Outer {
        a: u32,
        inner: Inner,
        m: Mat3,
        z: u32,
    }
    let m = Mat3([[5, 6, 7], [8, 9, 10], [11, 12, 13]].map(|column| Vec3(column.map(float))));
    let value = Outer { a: 1, inner: Inner { v: Vec2([2, 3].map(float)), n: 4 }, m, z: 14 };
    let (offsets, paddings) = ([0, 8, 32, 80], [4, 8, 0, 12]);
    assert_layout(&value, Layout { align: 16, size: 96, offsets, paddings });
    let words = [1, 0, 2, 3, 4, 0, 0, 0, 5, 6, 7, 0, 8, 9, 10, 0, 11, 12, 13, 0, 14, 0, 0, 0];
    assert_words(&value, &words);
}

#[test]
fn a_runtime_sized_array_sets_the_size_and_the_length_field() {
    #[derive(ShaderType, Debug, Default, PartialEq)]
    struct S {
        #[shader(align(16))]
        length: ArrayLength,
        #[shader(size(runtime))]
        items: Vec<Vec2>,
    }
    let items = vec![Vec2([3, 4].map(float)), Vec2([5, 6].map(float))];
    let value = S { length: ArrayLength, items };
    assert_layout(&value, Layout { align: 16, size: 16, offsets: [0, 8], paddings: [4, 0] });
    // The last two words have room for a third element, which only the length rules out.
    assert_words(&value, &[2, 0, 3, 4, 5, 6, 0, 0]);
    assert_eq!([1, 2, 3, 4].map(|n| S::calculate_size_for(n).get()), [16, 32, 32, 48]);
}

#[test]
fn a_where_clause_reaches_every_implementation() {
    #[derive(ShaderType, Debug, Default, PartialEq)]
    struct Fixed<T = u32>
    where
        T: ShaderSize + Copy,
    {
        a: T,
    }
    #[derive(ShaderType, Debug, Default, PartialEq)]
    struct Growing<T>
    where
        T: ShaderSize + Copy,
    {
        #[shader(size(runtime))]
        items: Vec<Fixed<T>>,
    }
    assert_words(&Growing { items: vec![Fixed { a: 1 }, Fixed { a: 2u32 }] }, &[1, 2]);
    assert_eq!(Growing::<Vec3>::calculate_size_for(2).get(), 32);
}

#[test]
fn borrowed_fields_can_be_written_though_not_read() {
    #[derive(ShaderType)]
    struct Generic<'a, 'b: 'a, T: ShaderSize, const N: usize = 2> {
        #[shader(size(8))]
        a: &'a &'b u32,
        b: [T; N],
    }
    #[derive(ShaderType)]
    struct Plain {
        a: &'static u32,
    }
    assert_eq!(plyset::write(&Generic { a: &&1, b: [2u32, 3] }), bytes_of(&[1, 0, 2, 3]));
    assert_eq!(plyset::write(&Plain { a: &1 }), bytes_of(&[1]));
}

#[test]
#[allow(non_upper_case_globals)]
fn the_users_names_may_be_those_of_the_templates() {
    #[derive(ShaderType, Debug, Default, PartialEq)]
    struct Pair<A, B: ShaderSize> {
        reader: A,
        writer: A,
        offset: B,
    }
    #[derive(ShaderType, Debug, Default, PartialEq)]
    struct Consts<const B: usize, const reader: usize, const writer: usize> {
        a: u32,
    }
    #[derive(ShaderType)]
    struct Borrowed<'__> {
        r#reader: &'__ u32,
    }
    assert_words(&Pair { reader: 1u32, writer: 2, offset: 3u32 }, &[1, 2, 3]);
    assert_words(&Consts::<1, 2, 3> { a: 4 }, &[4]);
    assert_eq!(plyset::write(&Borrowed { reader: &1 }), bytes_of(&[1]));
}

pub trait Storage<A, B> {
    type Word;
}

impl<A, B> Storage<A, B> for () {
    type Word = u32;
}

#[test]
#[allow(clippy::type_complexity)]
fn every_kind_of_token_comes_back_as_it_went_in() {
    macro_rules! word {
        (r#"a"# b'b' b"c" c"d" '\u{e9}' 1.5e-3f32 0xFFu8 'l -> - > r#fn) => {
            u32
        };
    }
    #[derive(ShaderType, Debug, Default, PartialEq)]
    struct r#Größe {
        /** A "doc" comment \ ü */
        r#type: word![r#"a"# b'b' b"c" c"d" '\u{e9}' 1.5e-3f32 0xFFu8 'l -> - > r#fn],
        #[cfg(any())]
        absent: String,
        #[cfg_attr(all(), shader(align(8)))]
        pub(crate) höhe: <() as Storage<for<'a> fn(&'a u8, u8) -> u8, [u8; 1 << 2]>>::Word,
    }
    assert_words(&Größe { r#type: 1, höhe: 2 }, &[1, 0, 2, 0]);
}

#[test]
fn macro_fragments_act_as_if_written_out_and_keep_their_precedence() {
    macro_rules! make {
        ($vis:vis $name:ident, $length:ty, $e:expr, $n:literal, $l:lifetime, #[$meta:meta] $last:ident) => {
            #[derive(ShaderType, Debug, Default, PartialEq)]
            $vis struct $name {
                $vis length: $length,
                four: [u32; $e * 2],
                #[shader(align($n))]
                aligned: <() as $crate::Storage<&$l u8, $length>>::Word,
                #[$meta]
                $last: Vec<u32>,
            }
        };
    }
    make!(S, ArrayLength, 1 + 1, 8, 'static, #[shader(size(runtime))] rest);

    let value = S { length: ArrayLength, four: [2, 3, 4, 5], aligned: 6, rest: vec![7] };
    let (offsets, paddings) = ([0, 4, 24, 28], [0, 4, 0, 0]);
    assert_layout(&value, Layout { align: 8, size: 32, offsets, paddings });
    assert_words(&value, &[1, 2, 3, 4, 5, 0, 6, 7]);
}
