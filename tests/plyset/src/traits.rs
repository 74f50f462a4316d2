use std::num::NonZeroU64;

use crate::buffer::{BufferMut, BufferRef, Reader, Writer};
use crate::metadata::{Metadata, SizeValue};

pub trait ShaderType {
    type ExtraMetadata: Copy;
    const METADATA: Metadata<Self::ExtraMetadata>;

    /// Panics unless the type may be placed in a uniform buffer.
    const UNIFORM_COMPAT_ASSERT: fn() = || {};

    /// The bytes that this value takes up in a buffer.
    fn size(&self) -> NonZeroU64 {
        Self::METADATA.min_size().0
    }
}

/// A type whose values all have the same size.
pub trait ShaderSize: ShaderType {
    const SHADER_SIZE: SizeValue = Self::METADATA.min_size();
}

pub trait CalculateSizeFor {
    /// The size of a value whose runtime-sized array has this many elements.
    fn calculate_size_for(nr_of_el: u64) -> NonZeroU64;
}

#[allow(clippy::len_without_is_empty)]
pub trait RuntimeSizedArray {
    fn len(&self) -> usize;
}

pub trait WriteInto {
    fn write_into<B: BufferMut>(&self, writer: &mut Writer<B>);
}

pub trait ReadFrom {
    fn read_from<B: BufferRef>(&mut self, reader: &mut Reader<B>);
}

pub trait CreateFrom: Sized {
    fn create_from<B: BufferRef>(reader: &mut Reader<B>) -> Self;
}
