//! Lays out the two buffers of a particle simulation, shows their bytes and reads them back.

use plyset::{ArrayLength, ShaderType, Vec2, Vec3};
use quelm_plyset_derive::ShaderType;

/// `var<uniform> settings: Settings;`
#[derive(ShaderType, Debug, PartialEq)]
struct Settings {
    time_step: f32,
    gravity: Vec3,
    #[shader(size(16))]
    viewport: Vec2,
    seed: u32,
}

#[derive(ShaderType, Debug, PartialEq)]
struct Particle {
    position: Vec3,
    age: f32,
}

/// `var<storage, read_write> swarm: Swarm;`
#[derive(ShaderType, Debug, PartialEq)]
struct Swarm {
    count: ArrayLength,
    #[shader(size(runtime))]
    particles: Vec<Particle>,
}

fn show(title: &str, offsets: &[u64], bytes: &[u8]) {
    println!("{title}: fields at {offsets:?}, {} bytes", bytes.len());
    for (row, bytes) in bytes.chunks(16).enumerate() {
        let hex = |word: &[u8]| word.iter().map(|byte| format!("{byte:02x}")).collect::<String>();
        println!("  {:3}  {}", row * 16, bytes.chunks(4).map(hex).collect::<Vec<_>>().join(" "));
    }
}

fn main() {
    // Panics, naming the field, if the layout breaks a rule of uniform buffers.
    Settings::UNIFORM_COMPAT_ASSERT();

    let settings = Settings {
        time_step: 0.25,
        gravity: Vec3([0.0, -9.81, 0.0]),
        viewport: Vec2([1920.0, 1080.0]),
        seed: 42,
    };
    let bytes = plyset::write(&settings);
    show("Uniform buffer", &Settings::METADATA.extra.offsets, &bytes);
    let read_back: Settings = plyset::create(&bytes);
    println!("Read back: {read_back:?}\n");
    assert_eq!(read_back, settings);

    let particles = vec![
        Particle { position: Vec3([1.0, 2.0, 3.0]), age: 0.5 },
        Particle { position: Vec3([4.0, 5.0, 6.0]), age: 1.5 },
    ];
    let swarm = Swarm { count: ArrayLength, particles };
    let bytes = plyset::write(&swarm);
    show("Storage buffer", &Swarm::METADATA.extra.offsets, &bytes);
    let read_back: Swarm = plyset::create(&bytes);
    println!("Read back: {read_back:?}");
    assert_eq!(read_back, swarm);
}
