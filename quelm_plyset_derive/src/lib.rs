//! `#[derive(ShaderType)]`, which lays a struct out in GPU buffers through the runtime library
//! `plyset`. See [`ShaderType`].

// This crate only registers the derive and carries tokens; lib.cpp is where the work begins.

mod boundary;
mod input;
mod output;

use proc_macro::TokenStream;

/// Lays a struct out in GPU uniform and storage buffers.
///
/// ```ignore
/// #[derive(ShaderType)]
/// struct Particles {
///     count: ArrayLength,
///     #[shader(align(16), size(32))]
///     gravity: Vec3,
///     #[shader(size(runtime))]
///     positions: Vec<Vec3>,
/// }
/// ```
///
/// The struct must have at least one named field. It gets the runtime's traits `ShaderType`,
/// `WriteInto`, `ReadFrom` and `CreateFrom`, and either `ShaderSize` or, if it ends in a
/// runtime-sized array, `CalculateSizeFor`.
///
/// # Field attributes
///
/// - `#[shader(align(N))]` starts the field at a multiple of `N`, which must be a power of two
///   and no less than the type's own alignment.
/// - `#[shader(size(N))]` gives the field `N` bytes, which must be no less than the type's own size.
/// - `#[shader(size(runtime))]` marks the last field as a runtime-sized array. One other field may
///   then have the type `ArrayLength`, which is written as the array's length.
///
/// # Finding the runtime
///
/// The generated code reaches `plyset` by a path that depends on the package's `Cargo.toml`. The
/// first row that matches in `[dependencies]`, or failing that in `[dev-dependencies]`, decides:
///
/// | key            | path                                     |
/// |----------------|------------------------------------------|
/// | `quelm_render` | `quelm_render::render_resource::plyset`  |
/// | `quelm`        | `quelm::render::render_resource::plyset` |
///
/// With neither key in either table, the path is `plyset`.
///
/// # Panics
///
/// The derive fails, saying why, if `CARGO_MANIFEST_DIR` does not lead to a readable and valid
/// `Cargo.toml`. Mistakes in the struct are ordinary compile errors.
#[proc_macro_derive(ShaderType, attributes(shader))]
pub fn derive_shader_type(item: TokenStream) -> TokenStream {
    let input = input::Input::flatten(item);
    match input.expand().result() {
        Ok(code) => output::build(code, &input),
        Err(message) => panic!("{message}"),
    }
}
