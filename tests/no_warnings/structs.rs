//! Ordinary derived structs, which must build without a warning under rustc and clippy.

#![deny(warnings, clippy::all)]

use plyset::{ArrayLength, Mat3, ShaderSize, Vec3, Vec4};
use quelm_plyset_derive::ShaderType;

#[derive(ShaderType)]
pub struct Single {
    pub value: f32,
}

#[derive(ShaderType)]
pub struct Camera {
    /// A documented field.
    pub rotation: Mat3,
    #[shader(align(32), size(32))]
    pub position: Vec3,
    pub planes: [Vec4; 6],
    #[shader(size(16))]
    pub r#type: Single,
}

#[derive(ShaderType)]
pub struct Points {
    pub length: ArrayLength,
    #[shader(size(runtime))]
    pub points: Vec<Vec3>,
}

#[derive(ShaderType)]
pub struct OnlyAnArray {
    #[shader(size(runtime))]
    pub values: Vec<f32>,
}

#[derive(ShaderType)]
pub struct Generic<'a, A, B: ShaderSize, const N: usize>
where
    A: Copy,
{
    #[shader(align(16))]
    pub borrowed: &'a u32,
    pub reader: [A; N],
    pub last: B,
}
