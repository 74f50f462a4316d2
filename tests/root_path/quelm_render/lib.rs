//! Stands in for the engine's render package.

pub mod render_resource {
    pub use plyset;
}
