//! A broken environment or an absurd item fails the derive, and the compiler lives to say so.

use std::fs;
use std::path::PathBuf;
use std::process::Command;

use compiler_tests::{diagnostics, rustc};

/// A package with this source, but with no manifest yet, and the command that checks it.
fn package(name: &str, source: &str) -> (PathBuf, Command) {
    let directory = PathBuf::from(env!("CARGO_TARGET_TMPDIR")).join(name);
    let _ = fs::remove_dir_all(&directory);
    fs::create_dir(&directory).unwrap();
    let file = directory.join("lib.rs");
    fs::write(&file, format!("use quelm_plyset_derive::ShaderType;\n{source}")).unwrap();
    let mut command = rustc(&file, &directory);
    command.env("CARGO_MANIFEST_DIR", &directory);
    (directory.join("Cargo.toml"), command)
}

#[test]
fn a_problem_of_the_environment_is_the_panic_message_of_every_use() {
    let source = "#[derive(ShaderType)] struct S { a: u32 }\n#[derive(ShaderType)] enum E {}";
    let (manifest, mut rustc) = package("environment", source);
    let expect = |rustc: &mut Command, message: String| {
        let found = diagnostics(rustc);
        assert_eq!(found.iter().map(|d| d.line).collect::<Vec<_>>(), [2, 3]);
        assert!(found.iter().all(|d| d.messages[1] == format!("message: {message}")), "{found:?}");
    };
    let path = manifest.display();

    expect(&mut rustc, format!("Cargo manifest does not exist at path {path}"));
    fs::write(&manifest, b"\xFF").unwrap();
    expect(&mut rustc, format!("Unable to read cargo manifest: {path}"));
    fs::write(&manifest, "[.").unwrap();
    expect(&mut rustc, format!("Failed to parse cargo manifest: {path}"));
    expect(rustc.env_remove("CARGO_MANIFEST_DIR"), "CARGO_MANIFEST_DIR is not defined.".into());
}

#[test]
fn a_parse_error_needs_no_environment() {
    let ty = format!("{}u32", "&'static ".repeat(600));
    let source = format!("#[derive(ShaderType)] struct S {{ a:\n{ty} }}");
    let (_, mut rustc) = package("nesting", &source);
    let found = diagnostics(rustc.env_remove("CARGO_MANIFEST_DIR"));
    assert_eq!(found.len(), 1, "{found:?}");
    assert_eq!((found[0].line, &*found[0].messages[0]), (3, "nested too deeply"));
}
