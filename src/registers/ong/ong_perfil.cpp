// The non-governmental organisation: the legal-entity template with its own
// values. Its operations are recognised by their process numbers; its search
// offers no referrer and no RG, which its rows do not keep; its help is its
// own.
#include "registers/ong/ong.h"
#include "registers/common/numeracao_compacta.h"

namespace korv {

const PerfilCadastro &perfilOng() {
    static const PerfilCadastro p = [] {
        PerfilCadastro p = modeloJuridico(22, 496, "SIS_FRMCADASTRO_ONG", "CADASTRO ONG", 921, 923, 922);
        // The address shows the city's and the country's codes.
        p.codigosDoEnderecoVisiveis = true;
        // A pick of the IE indicator puts the CNPJ box first in the tab order
        // and leaves the focus where it is.
        p.indicadorCnpjPrimeiro = true;
        p.indicadorLevaAoCnpj = false;
        // The template's live-search label, the caption of the record's key, and
        // the member's own entity type kept by the display.
        p.nomeModoPesquisa = QStringLiteral("LBLMNOMEPRODUTO");
        // The result grid keeps the record's key as its fixed first column.
        p.colunaFixaNaGrade = true;
        p.textos.rotuloCodigo = QStringLiteral("CODIGO ");
        p.tipoDoMembroNaExibicao = true;
        // Its operations combo takes typed text; only a choice from the list acts.
        p.operacoes.digitavel = true;
        // So do the complement kind and, in the search, the search kind, the
        // direct search's field and the sort.
        combosTomamTexto(p);
        numeracaoCompacta(p);
        p.tituloDesenho = QStringLiteral("CADASTRO DE ONG - ORGANIZAÇÃO PRIVADA NÃO GOVERNAMENTAL");
        // The reference point and the dates close the data frame.
        p.outrosNosDados = true;
        // The client's menu, dates, boxes and lists, as the notary office and
        // the foundation take them (its help stays its own).
        regrasComunsDoModeloCliente(p);
        semRgNemIndicacao(p);
        // The data page shows the last-contact date: a new record shows the
        // session's date there; the display reads no last contact.
        p.ultimoContatoVisivel = true;
        p.textos.dataUltimoContatoNova = true;
        p.colunasNaoExibidas = {QStringLiteral("DT_UCTO")};
        // Its help routine is the screen's own, under the code of its table.
        p.ajudaDaTabela = true;
        // Its records are never branches, so an update leaves the branch
        // name as stored.
        p.nomeFilialNaAlteracao = false;
        // Never a head office nor a branch: the insert writes no head-office key.
        p.textos.cmzNuloNaInclusao = true;
        // The label takes every key; the main contact refuses only the comma.
        p.teclasEtiqueta = FiltroTexto::Livre;
        p.teclasContato = FiltroTexto::SemVirgula;
        TextosCadastro &t = p.textos;
        t.ajudaIniciar = QStringLiteral(
            "CADASTRO DA ONG - SELECIONE OPÇÃO DESEJADA -<< CONSULTA >> PERMITE CONSULTAR OS DADOS DA ORGANIZAÇÃO ,<< "
            "MANUTENÇÃO >> PERMITE ALTERAR OS DADOS OU EXCLUIR OS MESMOS,    << CADASTRO >> PERMITE INCLUIR UM NOVO "
            "CADASTRO ");
        t.quadroDados = QStringLiteral("DADOS DA ORGANIZAÇÃO");
        // The display leaves the IE label as the class switch captioned it.
        t.rotuloIEExibido = QStringLiteral("I.E:");
        t.perguntaExcluir = QStringLiteral("DESEJA REALMENTE EXCLUIR ESTA ORGANIZAÇÃO DO CADASTRO ?");
        t.dupFax = QStringLiteral("O NUMERO DO FAX INFORMADO JA EXISTE NO CADASTRO PARA OUTRA ORGANIZAÇÃO");
        // Where this screen records other names, or the code of another form.
        p.rotinas.insert(QStringLiteral("MNU_CEP_Click"), {33, QStringLiteral("GRIDDADOS_Click")});
        p.rotinas.insert(QStringLiteral("BTCONTATO_Click"), {16, QStringLiteral("BTCONTATO_Click ")});
        p.rotinas.insert(QStringLiteral("CARREGAR_GRIDCONTATO"), {59, QStringLiteral("CARREGA_GRIDCONTATO")});
        p.locaisProprios.insert(QStringLiteral("IDENTIFICAR_FORMULARIO"), QStringLiteral("S093001"));
        // A control dropped onto the data frame under the include process.
        p.textos.avisoSoltar = QStringLiteral("FAVOR INFORMAR PRIMEIRO O TIPO DE CLIENTE");
        p.textos.soltarComProcesso = 921;
        // A pick of a complement kind keeps the complement typed, only hidden
        // under "S/COMPLEMENTO".
        p.complementoMantidoNaEscolha = true;
        // A postal code whose large user names no kind takes the code of the
        // "S/COMPLEMENTO" it shows: with the kind picked before kept, every
        // save asked for the complement of "S/COMPLEMENTO" in a hidden box.
        p.codigoComplementoMantidoNoCep = false;
        // Its entity type and register kind hold from the load on.
        p.identidadeDaCarga = true;
        // The start guidance stays on the help line while it searches.
        p.ajudaNaPesquisa = true;
        // Starting a search or picking its mode moves no focus.
        p.focoAoIniciarPesquisa = false;
        p.focoNaPesquisa = false;
        // Its phone and channel buttons open their sub-screens on the list.
        p.subtelasNoInicio = true;
        // No sub-screen reloads the lists: they change when a record is shown again.
        p.listasAposGravar = p.listasAposExcluir = PerfilCadastro::ListasRecarregadas::nenhuma();
        // The species key shown is the species row's: one that names none shows as none.
        p.especieDaJuncao = true;
        // A picked species or complement kind takes the key of the first row
        // of its name.
        p.especieECampoPeloNome = true;
        p.complementoPeloNome = true;
        // Its include layout shows no contact button.
        p.contatoNaInclusao = false;
        // It carries the consult and print buttons and the record navigation
        // frame, which no mode shows.
        p.botoesNuncaMostrados = {botaoConsulta(), {QStringLiteral("BtImp"), QStringLiteral("Im&primir")}};
        p.quadroMovimento = botoesDeMovimento() << QStringLiteral("LBLREGISTRO");
        return p;
    }();
    return p;
}

MembroJuridico membroOng() {
    return {perfilOng,
            {QStringLiteral("ASSOCIAÇÃO"), QStringLiteral("OSCIP"), QStringLiteral("INSTITUTO")},
            {{921, QStringLiteral("IRS08-CADASTRAR ONG")},
             {922, QStringLiteral("ERS08-MANUTENÇÃO ONG")},
             {923, QStringLiteral("CRS08-CONSULTAR ONG")}},
            QStringLiteral("ESTA ONG")};
}

}  // namespace korv
