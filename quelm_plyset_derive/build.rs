//! Builds the C++ libraries with CMake, under `OUT_DIR`, and links them into the macro.

use std::path::{Path, PathBuf};
use std::process::{exit, Command};
use std::{env, fs};

/// The CMake targets, each in the directory of its name, and each before those it uses.
const LIBRARIES: [&str; 4] =
    ["quelm_plyset_derive", "plyset_derive_impl", "quelm_macro_utils", "rust_syntax"];

fn main() {
    let project = cargo_path("CARGO_MANIFEST_DIR").join("..").canonicalize().expect("it exists");
    let build = cargo_path("OUT_DIR").join("cmake");

    // CMake cannot reuse a build whose compiler or source directory has changed.
    let _ = fs::remove_dir_all(&build);
    let compiler = host_compiler();
    let mut configure = Command::new("cmake");
    configure.arg("-S").arg(&project).arg("-B").arg(&build);
    configure.args(["-G", "Unix Makefiles", "-DCMAKE_BUILD_TYPE=Release", "-DQUELM_BUILD=macro"]);
    // The macro runs in the compiler, so what is set up for the user's target does not apply.
    configure.env("CXX", &compiler).env_remove("CXXFLAGS").env_remove("CMAKE_TOOLCHAIN_FILE");
    run(&mut configure, &compiler);

    let jobs = env::var("NUM_JOBS").unwrap_or_else(|_| "1".into());
    run(Command::new("cmake").arg("--build").arg(&build).args(["--parallel", &jobs]), &compiler);

    for library in LIBRARIES {
        println!("cargo:rustc-link-search=native={}", build.join(library).display());
        println!("cargo:rustc-link-lib=static={library}");
    }
    println!("cargo:rustc-link-lib=stdc++");
    watch_sources(&project);
}

fn cargo_path(variable: &str) -> PathBuf {
    env::var_os(variable).expect("cargo sets it").into()
}

fn host_compiler() -> String {
    let chosen = ["HOST_CXX", "CXX"].map(|variable| {
        println!("cargo:rerun-if-env-changed={variable}");
        env::var(variable).ok().filter(|value| !value.is_empty())
    });
    chosen.into_iter().flatten().next().unwrap_or_else(|| "c++".into())
}

fn watch_sources(project: &Path) {
    let watch = |file: PathBuf| println!("cargo:rerun-if-changed={}", file.display());
    watch(project.join("CMakeLists.txt"));
    for library in LIBRARIES.map(|name| project.join(name)) {
        watch(library.join("CMakeLists.txt"));
        let entries = fs::read_dir(library.join("src")).expect("it was just built");
        for file in entries.flatten().map(|entry| entry.path()) {
            if file.extension().is_some_and(|extension| extension == "cpp" || extension == "h") {
                watch(file);
            }
        }
    }
}

/// Runs CMake. If that fails, names the tool that is missing, or else shows what CMake said.
fn run(cmake: &mut Command, compiler: &str) {
    let report = match cmake.output() {
        Ok(output) if output.status.success() => return,
        Ok(output) => {
            String::from_utf8_lossy(&[output.stdout, output.stderr].concat()).into_owned()
        }
        Err(error) => error.to_string(),
    };
    let compiler = compiler.split_whitespace().next().unwrap_or(compiler);
    for (tool, command, package) in [
        ("CMake", "cmake", "cmake"),
        ("Make", "make", "make"),
        ("a C++20 compiler", compiler, "g++"),
    ] {
        if Command::new(command).arg("--version").output().is_err() {
            fail(&format!(
                "quelm_plyset_derive needs {tool}, but `{command}` was not found.\n\
                 On Debian, install it with: sudo apt-get install {package}"
            ));
        }
    }
    fail(&format!("the C++ part of quelm_plyset_derive did not build:\n{report}"));
}

fn fail(message: &str) -> ! {
    eprintln!("error: {message}");
    exit(1)
}
