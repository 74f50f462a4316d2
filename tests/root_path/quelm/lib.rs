//! Stands in for the engine's umbrella package.

pub use quelm_render as render;
