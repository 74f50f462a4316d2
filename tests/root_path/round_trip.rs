// The packages that include this do not depend on `plyset`, so no other root path would compile.

#[derive(quelm_plyset_derive::ShaderType, Debug, PartialEq)]
struct Pair {
    a: u32,
    #[shader(align(8))]
    b: u32,
}

#[test]
fn a_derived_struct_makes_the_round_trip() {
    let bytes = runtime::write(&Pair { a: 1, b: 2 });
    assert_eq!(bytes, [1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0]);
    assert_eq!(runtime::create::<Pair>(&bytes), Pair { a: 1, b: 2 });
}
