//! Runs the real rustc on one file, with the derive and the runtime at hand.

mod json;

use std::path::Path;
use std::process::Command;
use std::sync::LazyLock;

use json::Json;

/// An error or a warning, at the place that the compiler underlines.
#[derive(Debug)]
pub struct Diagnostic {
    pub line: usize,
    /// In characters from 0, the end excluded.
    pub columns: std::ops::Range<usize>,
    /// The message, and after it those of its notes.
    pub messages: Vec<String>,
}

/// A command that checks `file` as a library; `diagnostics` runs it.
pub fn rustc(file: &Path, out_dir: &Path) -> Command {
    static EXTERNS: LazyLock<Vec<String>> = LazyLock::new(externs);
    let mut command = Command::new("rustc");
    command.args(["--edition=2021", "--crate-type=lib", "--emit=metadata", "--error-format=json"]);
    command.args(["--allow=unused", "--out-dir"]).arg(out_dir).args(&*EXTERNS).arg(file);
    command
}

pub fn diagnostics(rustc: &mut Command) -> Vec<Diagnostic> {
    let output = rustc.output().expect("rustc runs");
    let report = String::from_utf8_lossy(&output.stderr);
    assert!(matches!(output.status.code(), Some(0 | 1)), "rustc crashed:\n{report}");
    let found: Vec<_> = report.lines().map(Json::parse).filter_map(diagnostic).collect();
    assert!(output.status.success() || !found.is_empty(), "rustc failed:\n{report}");
    found
}

fn diagnostic(json: Json) -> Option<Diagnostic> {
    let span = json["spans"].items().iter().find(|span| span["is_primary"].text() == "true")?;
    let number = |key| span[key].text().parse::<usize>().expect("a number");
    let parts = [&json].into_iter().chain(json["children"].items());
    Some(Diagnostic {
        line: number("line_start"),
        columns: number("column_start") - 1..number("column_end") - 1,
        messages: parts.map(|part| part["message"].text().to_owned()).collect(),
    })
}

/// Asks cargo where it has built the two libraries.
fn externs() -> Vec<String> {
    let output = Command::new(env!("CARGO"))
        .args(["build", "--offline", "--message-format=json"])
        .current_dir(env!("CARGO_MANIFEST_DIR"))
        .output()
        .expect("cargo runs");
    assert!(output.status.success(), "{}", String::from_utf8_lossy(&output.stderr));
    String::from_utf8_lossy(&output.stdout)
        .lines()
        .map(Json::parse)
        .filter(|message| message["reason"].text() == "compiler-artifact")
        .filter_map(|artifact| {
            let name = artifact["target"]["name"].text();
            let file = artifact["filenames"].items()[0].text();
            matches!(name, "plyset" | "quelm_plyset_derive")
                .then(|| format!("--extern={name}={file}"))
        })
        .collect()
}
