struct Light {
    #[shader(size(20))]
    color: [f32; 4],
    #[shader(size(8), align(16))]
    r#type: u32,
}

// expands to

const _: fn() = || {
    #[allow(clippy::extra_unused_lifetimes, clippy::missing_const_for_fn, clippy::extra_unused_type_parameters)]
    fn check() {
        fn assert_impl<T: ?::core::marker::Sized + rt::private::ShaderType + rt::private::ShaderSize>() {}
        assert_impl::<[f32; 4]>();
    }
    check();
};
const _: fn() = || {
    #[allow(clippy::extra_unused_lifetimes, clippy::missing_const_for_fn, clippy::extra_unused_type_parameters)]
    fn check() {
        fn assert_impl<T: ?::core::marker::Sized + rt::private::ShaderType + rt::private::ShaderSize>() {}
        assert_impl::<u32>();
    }
    check();
};

const _: () = {
    #[track_caller]
    #[allow(clippy::extra_unused_lifetimes)]
    const fn check() {
        let alignment = <u32 as rt::private::ShaderType>::METADATA.alignment().get();
        rt::private::concat_assert!(alignment <= 16u64,
            "shader(align) attribute value must be at least ", alignment, " (field's type alignment)")
    }
    check();
};

const _: () = {
    #[track_caller]
    #[allow(clippy::extra_unused_lifetimes)]
    const fn check() {
        let size = <[f32; 4] as rt::private::ShaderSize>::SHADER_SIZE.get();
        rt::private::concat_assert!(size <= 20u64,
            "size attribute value must be at least ", size, " (field's type size)")
    }
    check();
};
const _: () = {
    #[track_caller]
    #[allow(clippy::extra_unused_lifetimes)]
    const fn check() {
        let size = <u32 as rt::private::ShaderSize>::SHADER_SIZE.get();
        rt::private::concat_assert!(size <= 8u64,
            "size attribute value must be at least ", size, " (field's type size)")
    }
    check();
};

impl rt::private::ShaderType for Light
where
    [f32; 4]: rt::private::ShaderType + rt::private::ShaderSize,
    u32: rt::private::ShaderType,
{
    type ExtraMetadata = rt::private::StructMetadata<2usize>;

    const METADATA: rt::private::Metadata<Self::ExtraMetadata> = {
        let struct_alignment = rt::private::AlignmentValue::max([
            <[f32; 4] as rt::private::ShaderType>::METADATA.alignment(),
            rt::private::AlignmentValue::new(16u64),
        ]);
        let extra = {
            let mut paddings = [0; 2usize];
            let mut offsets = [0; 2usize];
            let mut offset = 0;

            offset += 20u64;

            offsets[1usize] = rt::private::AlignmentValue::new(16u64).round_up(offset);
            let padding = rt::private::AlignmentValue::new(16u64).padding_needed_for(offset);
            offset += padding;
            paddings[0usize] = padding
                + 20u64.saturating_sub(<[f32; 4] as rt::private::ShaderSize>::SHADER_SIZE.get());
            offset += 8u64;
            paddings[1usize] = struct_alignment.padding_needed_for(offset)
                + 8u64.saturating_sub(<u32 as rt::private::ShaderSize>::SHADER_SIZE.get());

            rt::private::StructMetadata { offsets, paddings }
        };
        let min_size = {
            let mut offset = extra.offsets[2usize - 1];
            offset += 8u64;
            rt::private::SizeValue::new(struct_alignment.round_up(offset))
        };
        rt::private::Metadata {
            alignment: struct_alignment,
            has_uniform_min_alignment: true,
            min_size,
            is_pod: false,
            extra,
        }
    };

    const UNIFORM_COMPAT_ASSERT: fn() = || rt::private::consume_zsts([
        <[f32; 4] as rt::private::ShaderType>::UNIFORM_COMPAT_ASSERT(),
        if let ::core::option::Option::Some(min_alignment) = <[f32; 4] as rt::private::ShaderType>::METADATA.uniform_min_alignment() {
            let offset = <Self as rt::private::ShaderType>::METADATA.offset(0usize);
            rt::private::concat_assert!(min_alignment.is_aligned(offset),
                "offset of field '", "color", "' must be a multiple of ", min_alignment.get(), " (current offset: ", offset, ")")
        },
        (),

        <u32 as rt::private::ShaderType>::UNIFORM_COMPAT_ASSERT(),
        if let ::core::option::Option::Some(min_alignment) = <u32 as rt::private::ShaderType>::METADATA.uniform_min_alignment() {
            let offset = <Self as rt::private::ShaderType>::METADATA.offset(1usize);
            rt::private::concat_assert!(min_alignment.is_aligned(offset),
                "offset of field '", "r#type", "' must be a multiple of ", min_alignment.get(), " (current offset: ", offset, ")")
        },
        if let ::core::option::Option::Some(min_alignment) = <[f32; 4] as rt::private::ShaderType>::METADATA.uniform_min_alignment() {
            let prev_offset = <Self as rt::private::ShaderType>::METADATA.offset(1usize - 1);
            let offset = <Self as rt::private::ShaderType>::METADATA.offset(1usize);
            let diff = offset - prev_offset;
            let prev_size = <[f32; 4] as rt::private::ShaderSize>::SHADER_SIZE.get();
            let prev_size = min_alignment.round_up(prev_size);
            rt::private::concat_assert!(diff >= prev_size,
                "offset between fields '", "color", "' and '", "r#type", "' must be at least ", prev_size, " (currently: ", diff, ")")
        },
    ]);

    fn size(&self) -> ::core::num::NonZeroU64 {
        let mut offset = Self::METADATA.last_offset();
        offset += 8u64;
        rt::private::SizeValue::new(Self::METADATA.alignment().round_up(offset)).0
    }
}

impl rt::private::WriteInto for Light
where
    Self: rt::private::ShaderType<ExtraMetadata = rt::private::StructMetadata<2usize>>,
    for<'__> [f32; 4]: rt::private::WriteInto,
    for<'__> u32: rt::private::WriteInto,
{
    #[inline]
    fn write_into<B: rt::private::BufferMut>(&self, writer: &mut rt::private::Writer<B>) {
        rt::private::WriteInto::write_into(&self.color, writer);
        rt::private::Writer::advance(writer, <Self as rt::private::ShaderType>::METADATA.padding(0usize) as ::core::primitive::usize);
        rt::private::WriteInto::write_into(&self.r#type, writer);
        rt::private::Writer::advance(writer, <Self as rt::private::ShaderType>::METADATA.padding(1usize) as ::core::primitive::usize);
    }
}

impl rt::private::ReadFrom for Light
where
    Self: rt::private::ShaderType<ExtraMetadata = rt::private::StructMetadata<2usize>>,
    for<'__> [f32; 4]: rt::private::ReadFrom,
    for<'__> u32: rt::private::ReadFrom,
{
    #[inline]
    fn read_from<B: rt::private::BufferRef>(&mut self, reader: &mut rt::private::Reader<B>) {
        rt::private::ReadFrom::read_from(&mut self.color, reader);
        rt::private::Reader::advance(reader, <Self as rt::private::ShaderType>::METADATA.padding(0usize) as ::core::primitive::usize);
        rt::private::ReadFrom::read_from(&mut self.r#type, reader);
        rt::private::Reader::advance(reader, <Self as rt::private::ShaderType>::METADATA.padding(1usize) as ::core::primitive::usize);
    }
}

impl rt::private::CreateFrom for Light
where
    Self: rt::private::ShaderType<ExtraMetadata = rt::private::StructMetadata<2usize>>,
    for<'__> [f32; 4]: rt::private::CreateFrom,
    for<'__> u32: rt::private::CreateFrom,
{
    #[inline]
    fn create_from<B: rt::private::BufferRef>(reader: &mut rt::private::Reader<B>) -> Self {
        let color = rt::private::CreateFrom::create_from(reader);
        rt::private::Reader::advance(reader, <Self as rt::private::ShaderType>::METADATA.padding(0usize) as ::core::primitive::usize);
        let r#type = rt::private::CreateFrom::create_from(reader);
        rt::private::Reader::advance(reader, <Self as rt::private::ShaderType>::METADATA.padding(1usize) as ::core::primitive::usize);
        rt::private::build_struct!(Self, color, r#type)
    }
}

impl rt::private::ShaderSize for Light
where
    [f32; 4]: rt::private::ShaderSize,
    u32: rt::private::ShaderSize,
{}
