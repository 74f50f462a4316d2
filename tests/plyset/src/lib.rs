//! A small stand-in for the layout runtime that the generated code is written against. It follows
//! WGSL's layout rules and moves real bytes, but has only what the tests and the example use.

mod buffer;
mod macros;
mod metadata;
mod traits;
mod types;

pub use buffer::{create, read, write};
pub use traits::{CalculateSizeFor, ShaderSize, ShaderType};
pub use types::{ArrayLength, Mat3, Vec2, Vec3, Vec4};

/// Every name that the generated code uses.
pub mod private {
    pub use crate::buffer::{BufferMut, BufferRef, Reader, Writer};
    pub use crate::macros::{consume_zsts, Message, Piece};
    pub use crate::metadata::{AlignmentValue, Metadata, SizeValue, StructMetadata};
    pub use crate::traits::*;
    pub use crate::{build_struct, concat_assert};
}
