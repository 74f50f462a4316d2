use std::num::NonZeroU64;

use crate::private::*;

const fn layout(alignment: u64, size: u64) -> Metadata<()> {
    Metadata {
        alignment: AlignmentValue::new(alignment),
        has_uniform_min_alignment: false,
        min_size: SizeValue::new(size),
        is_pod: false,
        extra: (),
    }
}

/// A type of fixed size, from its layout and how it is written and made.
macro_rules! fixed_size {
    ($ty:ty, align $align:literal, size $size:literal,
     |$value:ident, $writer:ident| $write:expr, |$reader:ident| $create:expr) => {
        impl ShaderType for $ty {
            type ExtraMetadata = ();
            const METADATA: Metadata<()> = layout($align, $size);
        }
        impl ShaderSize for $ty {}
        impl WriteInto for $ty {
            fn write_into<B: BufferMut>(&self, $writer: &mut Writer<B>) {
                let $value = self;
                $write
            }
        }
        impl ReadFrom for $ty {
            fn read_from<B: BufferRef>(&mut self, reader: &mut Reader<B>) {
                *self = Self::create_from(reader);
            }
        }
        impl CreateFrom for $ty {
            fn create_from<B: BufferRef>($reader: &mut Reader<B>) -> Self {
                $create
            }
        }
    };
}

macro_rules! scalar {
    ($ty:ty) => {
        fixed_size!($ty, align 4, size 4,
            |value, writer| writer.put(value.to_le_bytes()),
            |reader| Self::from_le_bytes(reader.take()));
    };
}

scalar!(u32);
scalar!(f32);

/// An array's bytes with an alignment of their own.
macro_rules! aligned_array {
    ($name:ident($array:ty), align $align:literal, size $size:literal) => {
        #[derive(Clone, Copy, Debug, Default, PartialEq)]
        pub struct $name(pub $array);

        fixed_size!($name, align $align, size $size,
            |value, writer| value.0.write_into(writer),
            |reader| Self(CreateFrom::create_from(reader)));
    };
}

aligned_array!(Vec2([f32; 2]), align 8, size 8);
aligned_array!(Vec3([f32; 3]), align 16, size 12);
aligned_array!(Vec4([f32; 4]), align 16, size 16);
aligned_array!(Mat3([Vec3; 3]), align 16, size 48);

/// A field that is written as the length of its struct's runtime-sized array.
#[derive(Clone, Copy, Debug, Default, PartialEq)]
pub struct ArrayLength;

fixed_size!(ArrayLength, align 4, size 4,
    |_value, writer| writer.ctx.rts_array_length.expect("the struct sets it").write_into(writer),
    |reader| {
        reader.ctx.rts_array_length = Some(u32::create_from(reader));
        Self
    }
);

/// The distance between an array's elements.
const fn stride<T: ShaderSize>() -> u64 {
    T::METADATA.alignment().round_up(T::SHADER_SIZE.get())
}

const fn element_padding<T: ShaderSize>() -> usize {
    (stride::<T>() - T::SHADER_SIZE.get()) as usize
}

const fn array_layout<T: ShaderSize>(length: u64) -> Metadata<()> {
    let plain = layout(T::METADATA.alignment().get(), length * stride::<T>());
    Metadata { has_uniform_min_alignment: true, ..plain }
}

fn write_elements<T: ShaderSize + WriteInto>(elements: &[T], writer: &mut Writer<impl BufferMut>) {
    for element in elements {
        element.write_into(writer);
        writer.advance(element_padding::<T>());
    }
}

fn create_element<T: ShaderSize + CreateFrom>(reader: &mut Reader<impl BufferRef>) -> T {
    let element = T::create_from(reader);
    reader.advance(element_padding::<T>());
    element
}

impl<T: ShaderSize, const N: usize> ShaderType for [T; N] {
    type ExtraMetadata = ();
    const METADATA: Metadata<()> = array_layout::<T>(N as u64);
    const UNIFORM_COMPAT_ASSERT: fn() = || {
        T::UNIFORM_COMPAT_ASSERT();
        assert!(stride::<T>().is_multiple_of(16), "array stride must be a multiple of 16");
    };
}

impl<T: ShaderSize, const N: usize> ShaderSize for [T; N] {}

impl<T: ShaderSize + WriteInto, const N: usize> WriteInto for [T; N] {
    fn write_into<B: BufferMut>(&self, writer: &mut Writer<B>) {
        write_elements(self, writer);
    }
}

impl<T: ShaderSize + CreateFrom, const N: usize> ReadFrom for [T; N] {
    fn read_from<B: BufferRef>(&mut self, reader: &mut Reader<B>) {
        *self = Self::create_from(reader);
    }
}

impl<T: ShaderSize + CreateFrom, const N: usize> CreateFrom for [T; N] {
    fn create_from<B: BufferRef>(reader: &mut Reader<B>) -> Self {
        std::array::from_fn(|_| create_element(reader))
    }
}

impl<T: ShaderSize> ShaderType for Vec<T> {
    type ExtraMetadata = ();
    const METADATA: Metadata<()> = array_layout::<T>(1);
    const UNIFORM_COMPAT_ASSERT: fn() = || panic!("a uniform buffer has no runtime-sized array");

    fn size(&self) -> NonZeroU64 {
        Self::calculate_size_for(self.len() as u64)
    }
}

impl<T: ShaderSize> CalculateSizeFor for Vec<T> {
    /// A binding always has room for one element.
    fn calculate_size_for(nr_of_el: u64) -> NonZeroU64 {
        array_layout::<T>(nr_of_el.max(1)).min_size().0
    }
}

impl<T> RuntimeSizedArray for Vec<T> {
    fn len(&self) -> usize {
        Vec::len(self)
    }
}

impl<T: ShaderSize + WriteInto> WriteInto for Vec<T> {
    fn write_into<B: BufferMut>(&self, writer: &mut Writer<B>) {
        write_elements(self, writer);
    }
}

impl<T: ShaderSize + CreateFrom> ReadFrom for Vec<T> {
    fn read_from<B: BufferRef>(&mut self, reader: &mut Reader<B>) {
        *self = Self::create_from(reader);
    }
}

impl<T: ShaderSize + CreateFrom> CreateFrom for Vec<T> {
    /// Without an `ArrayLength`, the array goes on to the end of the buffer.
    fn create_from<B: BufferRef>(reader: &mut Reader<B>) -> Self {
        let length = match reader.ctx.rts_array_length {
            Some(length) => length as usize,
            None => reader.remaining() / stride::<T>() as usize,
        };
        (0..length).map(|_| create_element(reader)).collect()
    }
}

// A borrowed value can be written, but not read.

impl<T: ShaderSize> ShaderType for &T {
    type ExtraMetadata = T::ExtraMetadata;
    const METADATA: Metadata<T::ExtraMetadata> = T::METADATA;
    const UNIFORM_COMPAT_ASSERT: fn() = T::UNIFORM_COMPAT_ASSERT;
}

impl<T: ShaderSize> ShaderSize for &T {}

impl<T: WriteInto> WriteInto for &T {
    fn write_into<B: BufferMut>(&self, writer: &mut Writer<B>) {
        T::write_into(self, writer);
    }
}
