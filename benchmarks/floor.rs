//! The floor for expansion time: a derive that does no work, and returns the real derive's output
//! by parsing ready text.

extern crate proc_macro;

use proc_macro::TokenStream;
use std::sync::atomic::{AtomicUsize, Ordering};

static OUTPUTS: &[&str] = &include!(env!("OUTPUTS"));
static CALLS: AtomicUsize = AtomicUsize::new(0);

#[proc_macro_derive(ShaderType, attributes(shader))]
pub fn derive_shader_type(_: TokenStream) -> TokenStream {
    OUTPUTS[CALLS.fetch_add(1, Ordering::Relaxed)].parse().unwrap()
}
