// The accounting firm as a profile of the legal-entity template.
#include "registers/common/cadastro_servicos.h"
#include "registers/common/tipo_proprio.h"
#include "registers/contador/contador.h"

#include <QRegularExpression>

namespace korv {

namespace {

// A masked box left at its prompt characters holds no document.
bool vazio(const QString &s) { return !s.contains(QRegularExpression(QStringLiteral("[0-9A-Za-z]"))); }

VerificacaoPerfil verificacao(std::function<bool(const RegistroEntidade &)> falhou, const QString &mensagem,
                              EstiloAviso estilo, const char *campo, bool antes = true) {
    VerificacaoPerfil v;
    v.falhou = std::move(falhou);
    v.mensagem = mensagem;
    v.estilo = estilo;
    v.aba = 0;
    v.campo = QString::fromLatin1(campo);
    v.antesDoEndereco = antes;
    return v;
}

}  // namespace

const PerfilCadastro &perfilContador() {
    static const PerfilCadastro p = [] {
        PerfilCadastro p = modeloJuridico(11, 91, "SIS_FRMCADASTRO_CONTADOR", "CADASTRO CONTADOR", 29, 42, 55);
        p.tituloDesenho = QStringLiteral("CADASTRO DO CONTADOR");
        // The search list shows a phone saved blank as stored, with its mask.
        p.foneVazioComMascara = true;
        // Its live-search label is named as the product search's.
        p.nomeModoPesquisa = QStringLiteral("LBLMNOMEPRODUTO");
        // The sort is offered and read by no routine: the rows come in the
        // server's order; like the search kinds and the criteria, the sort
        // takes every typed key as nothing.
        p.ordemDaPesquisaLida = false;
        p.ordemSoDaLista = true;
        // The direct search's column list has no key rule: a typed text
        // stays a text and compares no column.
        p.campoDiretoDigitavel = true;
        // The consult and the repair move no focus, nor does the pick of a
        // search kind: the focus stays where the choice left it.
        p.focoAoIniciarPesquisa = false;
        p.focoNaPesquisa = false;
        // Nothing of its layout hides the help line while it searches.
        p.ajudaNaPesquisa = true;
        // The dates close the data frame; there is no reference point box,
        // and the row's reference column is neither written nor read.
        p.outrosNosDados = true;
        p.referenciaVisivel = false;
        // The main address shows the city's and the country's codes beside their names.
        p.codigosDoEnderecoVisiveis = true;
        p.colunasNaoGuardadas << QStringLiteral("LOCAL_REFERENCIA");
        p.prefixoErro = QStringLiteral("S-0091-");
        p.ajudaDaTabela = true;
        p.ajudaSoComOrigem = true;
        // No popup menu.
        p.menu.clear();
        p.itensMenu.clear();
        p.textos.abasListas = {QStringLiteral("Contatos"), QStringLiteral("Telefone"),
                               QStringLiteral("Outros Meios de Comunicação")};
        // No species, kind, class or state registration: every firm is a plain
        // record (kind 1) with its CNPJ and its accountant's CPF.
        p.tabelaEspecie.clear();
        p.especieNoCadastro = false;
        p.cadastrosFixos = {QStringLiteral("RAZAO")};
        p.cadastroNovo = QStringLiteral("RAZAO");
        p.idcRSFixo = 1;
        // Its checks ask for no kind: a row stored without one is saved
        // all the same (the alteration leaves the kind as stored).
        p.idcRSNaVerificacao = QStringLiteral("1");
        p.documentos = ModeloDocumento::Nenhum;
        // Its chain never writes the key label: a new record keeps it empty.
        p.chaveZeroNaVerificacao = false;
        p.status.gravado = false;
        p.emailMinusculo = true;
        // The contact register shows the accountant as the contacts' owner.
        p.campoDonoContato = QStringLiteral("TXTCONTADOR");
        operacoesPorTexto(p, membroContador().processos);
        // The texts are what the buttons, the search and the save compare; the
        // mode follows the process number.
        p.operacoes.porTexto = false;
        TextosCadastro &t = p.textos;
        // The include stamps its time and user only; no save stamps a date.
        t.dataAtualizadaNaInclusao = false;
        t.dataAtualizadaNaAlteracao = false;
        t.dataCadastroNaInclusao = false;
        t.dataUltimoContatoNaInclusao = false;
        // A firm has no head office: the insert leaves CMZ out.
        t.cmzNuloNaInclusao = true;
        // The display leaves the date of the last change as it was, and writes
        // over what the screen holds, clearing nothing first.
        t.dataAtualizadaExibida = false;
        p.limparAntesDeExibir = false;
        // The display writes no LBLIDtRS.
        p.tipoDoMembroNaExibicao = true;
        // The display does not read the date of the last contact.
        p.colunasNaoExibidas << QStringLiteral("DT_UCTO");
        // Its entity type and the plain kind are in their labels from the load on.
        p.identidadeDaCarga = true;
        // The start empties the country and state labels, the two dates, the
        // complement, e-mail, site, CRC, the five masked boxes and the
        // search; the firm's and the accountant's names, the number, the main
        // contact, the key and the address labels stay (an include picked
        // empties the key by itself).
        p.limposNoInicio = {QStringLiteral("LBLPAIS"),     QStringLiteral("LblDtCadastro"),
                            QStringLiteral("LblDtAtualizacao"), QStringLiteral("LBLUF"),
                            QStringLiteral("TXTCOMPLEMENTO"), QStringLiteral("TXTEMAIL"),
                            QStringLiteral("TXTSITE"),     QStringLiteral("TXTCRC"),
                            QStringLiteral("MSKCEP"),      QStringLiteral("MSKTELEFONE"),
                            QStringLiteral("MSKFAX"),      QStringLiteral("MSKCNPJ"),
                            QStringLiteral("MSKCPF"),      QStringLiteral("CMBOPCAO"),
                            QStringLiteral("TXTOPCAO"),    QStringLiteral("CMBSEL")};
        t.ajudaIniciar = QStringLiteral(
            "CADASTRO DO CONTADOR - SELECIONE OPÇÃO DESEJADA -<< CONSULTA >> PERMITE CONSULTAR OS DADOS DO CLIENTE ,<< "
            "MANUTENÇÃO >> PERMITE ALTERAR OS DADOS DO CLIENTE OU EXCLUIR OS MESMOS,    << CADASTRO >> PERMITE INCLUIR UM "
            "NOVO CLIENTE NO CADASTRO ");
        t.abaDados = QStringLiteral("Dados do Contador");
        t.abaInfo = QStringLiteral("Contatos");
        t.quadroDados = QStringLiteral("DADOS DO CLIENTE");
        t.rotuloNome = QStringLiteral("ESCRITORIO");
        t.perguntaExcluir = QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE CONTADOR DO CADASTRO ?");
        // No to the delete question leaves the record shown under "EXCLUIR".
        t.recusaExcluirVolta = false;
        t.nome = QStringLiteral("É Obrigatório Informar o Nome do ESCRITORIO DE CONTABILIDADE !");
        t.fantasia.clear();
        t.dupFax = QStringLiteral("O NUMERO DO FAX INFORMADO JA EXISTE NO CADASTRO PARA OUTRO BANCO");
        using E = EstiloAviso;
        auto texto = [](const char *c) { return [c](const RegistroEntidade &r) { return r.texto(QLatin1String(c)).isEmpty(); }; };
        auto doc = [](const char *c) { return [c](const RegistroEntidade &r) { return vazio(r.texto(QLatin1String(c))); }; };
        p.verificacoes = {
            verificacao(texto("NOME_CONTADOR"), QStringLiteral("É Obrigatório Informar o Nome do CONTADOR !"), E::Aviso,
                        "TXTCONTADOR"),
            verificacao(doc("CNPJ"), QStringLiteral("POR FAVOR INFORMAR O CNPJ"), E::Simples, "MSKCNPJ"),
            verificacao([](const RegistroEntidade &r) { return !servicos::VALIDAR_CNPJ(r.texto(QStringLiteral("CNPJ"))); },
                        {}, E::Nenhum, "MSKCNPJ"),
            verificacao(doc("CPF"), QStringLiteral("POR FAVOR INFORMAR O CPF"), E::Simples, "MSKCPF"),
            verificacao([](const RegistroEntidade &r) { return !servicos::VALIDAR_CPF(r.texto(QStringLiteral("CPF"))); }, {},
                        E::Nenhum, "MSKCPF"),
            verificacao(texto("CRC"), QStringLiteral("POR FAVOR INFORMAR O NUMERO DO CRC DO CONTADOR RESPONSAVEL"),
                        E::Simples, "TXTCRC"),
            // The firm's CNPJ is looked up among the other firms (the check shows its own message).
            verificacao(
                [](const RegistroEntidade &r) {
                    return !servicos::VERIFICAR_CNPJ_CPF_DUPLICADO(0, r.crs, QStringLiteral("11"), 1,
                                                                   r.principal.cMun.toLongLong(),
                                                                   QStringLiteral("PESSOA JURIDICA"),
                                                                   r.texto(QStringLiteral("CNPJ")), QStringLiteral("0"),
                                                                   r.principal.uf);
                },
                {}, E::Nenhum, "MSKCNPJ", false),
        };
        // The search kinds of the "OUTROS" search, in list order.
        criteriosDoModelo(p, {QStringLiteral("CEP"), QStringLiteral("CNPJ"), QStringLiteral("CPF"), QStringLiteral("CODIGO"),
                              QStringLiteral("FONE"), QStringLiteral("INSCR.ESTADUAL")});
        // "CODIGO" compares the id of the address's postal code, not the key.
        for (CriterioPesquisa &c : p.criterios)
            if (c.nome == QLatin1String("CODIGO")) c.alvo = QStringLiteral("C.IDcep");
        // An ordinary postal code opens the number under the include and
        // leads on to it, a code handed back by the postal-code screen too
        // (the step is the address display's).
        p.focoAposCep = PerfilCadastro::FocoAposCep::NumeroNaInclusao;
        p.focoAposCepNaDevolucao = true;
        // The complement kind's list takes typed text.
        p.listasDigitaveis << QStringLiteral("CMBCOMPLEMENTO");
        // The load leaves the panel's ready flag as the opener set it.
        p.prontaNaCarga.clear();
        p.prontaAoSair.clear();
        // The save button makes the screen the current one.
        p.atualAoSalvar = true;
        p.rotinas = tabelaRotinas({
            {"Form_Load", 0}, {"IDENTIFICAR_FORMULARIO", 1}, {"INICIAR_TELA", 2}, {"LIMPAR_CAMPOS", 3},
            {"CARREGAR_COMBO", 4}, {"MOSTRAR_BOTOES", 5}, {"MOSTRAR_OBJETOS", 6}, {"CONSISTE", 7}, {"CMBSEL_Click", 9},
            {"BTCEP_Click", 9}, {"CmbOpcao_Click", 10}, {"BTCOMUNICAÇÃO_Click", 10}, {"BTCONTATO_Click", 11, "BTCONTATO_Click "},
            {"MOSTRAR_DADOS", 12}, {"BTPESQUISAR_Click", 13}, {"BTTELEFONE_Click", 17}, {"CMBCOMPLEMENTO_Click", 18},
            {"CMBSELPESQUISA_Click", 26}, {"GRIDDADOS_Click", 27}, {"MSKCEP_KeyPress", 28}, {"TXTOPCAO_KeyPress", 31},
            {"LBLMNOMEPRODUTO_Click", 33}, {"MSKCEP_PESQUISA_KeyPress", 34}, {"MSKFAX_LostFocus", 36},
            {"MSKTELEFONE_LostFocus", 38}, {"OPTFIM_Click", 39}, {"OPTQQPARTE_Click", 40}, {"OPTCOMECA_Click", 41},
            {"LBLLIMPARPESQUISA_Click", 42}, {"MSKCPF_LostFocus", 44}, {"MSKCNPJ_LostFocus", 47},
            {"AJUSTAR_GRIDCONTATO", 49}, {"CARREGAR_GRIDCONTATO", 50, "CARREGA_GRIDCONTATO"}, {"MOSTRAR_CEP", 51},
            {"AJUSTAR_GRIDCOM", 52}, {"CARREGAR_GRIDCOM", 53}, {"AJUSTAR_GRIDFONE", 54}, {"CARREGAR_GRIDFONE", 55},
            {"TXTEMAIL_KeyPress", 56, "TXTEMAIL_KeyPress "}, {"GRAVAR", 58, "GRAVAR_SIS_PRODUTO"},
            {"TXTPESQUISA_Change", 59}, {"TXTPESQUISA_KeyPress", 60}, {"MSKFONE_PESQUISA_KeyPress", 62},
            {"MSKCNPJ_PESQUISA_KeyPress", 63, "MSKCNPJ_PESQUISA_KeyPress "}, {"MSKCPF_PESQUISA_KeyPress", 64},
            {"AJUSTAR_GRIDSELRAZAO", 2, "AJUSTAR_GRIDDADOS"}, {"CARREGAR_GRIDSELRAZAO", 3, "CARREGAR_GRIDDADOS"},
            {"BTAJUDA_Click", 100}, {"BTCancel_Click", 101}, {"BTSAIR_Click", 102}, {"BTSALVAR_Click", 103},
            {"BtAlterar_Click", 104}, {"btexcluir_Click", 105, "BtExcluir_Click"}, {"MSKFAX_KeyPress", 35},
            {"MSKTELEFONE_KeyPress", 37}, {"TXTCRC_KeyPress", 43}, {"MSKCPF_KeyPress", 45}, {"MSKCNPJ_KeyPress", 46},
            {"TXTNOMECLIENTE_KeyPress", 61}});
        // Key rules and leave checks of its own.
        p.teclasContato = FiltroTexto::Livre;
        p.emailAoSair = false;
        // Boxes with no key rule of their own (the e-mail only turns to lower
        // case): every key reaches them, Enter does nothing.
        for (const char *c : {"TXTCONTATOPRINCIPAL", "TXTEMAIL", "TXTSITE"})
            p.caixas.insert(QString::fromLatin1(c), semRegraPropria());
        // A pick of a complement kind keeps the complement typed, only hidden
        // under "S/COMPLEMENTO".
        p.complementoMantidoNaEscolha = true;
        // Its phone and channel buttons open their sub-screens on the list.
        p.subtelasNoInicio = true;
        // A save in them reloads its lists; a deletion leaves the row listed
        // until the next load.
        p.listasAposExcluir = PerfilCadastro::ListasRecarregadas::nenhuma();
        // The postal-code screen hands a code chosen there back to its main address.
        p.cepDevolvido = true;
        // Its include layout shows no contact button.
        p.contatoNaInclusao = false;
        return p;
    }();
    return p;
}

MembroJuridico membroContador() {
    MembroJuridico m{perfilContador,
                     {},
                     {{29, QStringLiteral("IRS11-CADASTRAR CONTABILIDADE")},
                      {42, QStringLiteral("CRS11-CONSULTAR CONTABILIDADE")},
                      {55, QStringLiteral("ERS11-MANUTENÇÃO CONTABILIDADE")}},
                     QStringLiteral("ESTA CONTABILIDADE")};
    m.colunas = QStringLiteral("NOME_CONTADOR VARCHAR(60), CRC VARCHAR(20)");
    return m;
}

}  // namespace korv
