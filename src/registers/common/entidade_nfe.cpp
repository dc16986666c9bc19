// A register taken from the issuer of an NF-e XML file.
#include "core/banco.h"
#include "core/entidades.h"
#include "platform/dialogs.h"
#include "registers/common/tela_entidade.h"
#include "registers/common/cadastro_servicos.h"
#include "registers/common/entidade_nfe_dados.h"
#include "ui/kit.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace korv {

void TelaEntidade::montarNfe() {
    FRAARQUIVO = new QGroupBox(QStringLiteral("ARQUIVO DE XMLS PARA VISUALIZAR"), areaTrabalho());
    FRAARQUIVO->setObjectName(QStringLiteral("FRAARQUIVO"));
    LBLARQUIVONFE = new QLineEdit(FRAARQUIVO);
    LBLARQUIVONFE->setObjectName(QStringLiteral("LBLARQUIVONFE"));
    LBLARQUIVONFE->setReadOnly(true);
    // One button opens the platform's file dialog: it stands for the drive
    // and folder lists.
    DIRARQUIVONFE = new QPushButton(QStringLiteral("..."), FRAARQUIVO);
    DIRARQUIVONFE->setObjectName(QStringLiteral("DIRARQUIVONFE"));
    File1 = new QListWidget(FRAARQUIVO);
    File1->setObjectName(QStringLiteral("File1"));
    CMBTIPODEARQUIVO = kit::combo(FRAARQUIVO, "CMBTIPODEARQUIVO");
    auto valor = [&](const char *nome) { return kit::rotulo(FRAARQUIVO, nome); };
    LBLARQUIVOV = valor("LBLARQUIVO");
    LBLARQUIVOV->setTextFormat(Qt::PlainText);  // a file's name, never markup
    LBLARQUIVOV->setWordWrap(true);              // with its note when the name carries another key
    LBLARQUIVOV->hide();
    LBLUF_XML = valor("LBLUF_XML");
    LBLMESANO = valor("LBLMESANO");
    LBLCNPJ = valor("LBLCNPJ");
    LBLNOTAFISCAL = valor("LBLNOTAFISCAL");
    LBLCHAVEACESSO = valor("LBLCHAVEACESSO");
    LBLTIPORAZAO = valor("LBLTIPORAZAO");
    LBLRAZAOSOCIAL = valor("LBLRAZAOSOCIAL");
    FRAVISUALIZAR = new QGroupBox(areaTrabalho());
    FRAVISUALIZAR->setObjectName(QStringLiteral("FRAVISUALIZAR"));
    webTarget = new QPlainTextEdit(FRAVISUALIZAR);
    webTarget->setObjectName(QStringLiteral("webTarget"));
    webTarget->setReadOnly(true);
    if (perfil().nfeNosLugares) {
        // Each control at its place inside the frame.
        auto legenda = [&](const QString &texto, int esquerda, int topo, int largura, int alto) {
            kit::colocar(kit::rotulo(FRAARQUIVO, nullptr, texto), esquerda, topo, largura, alto);
        };
        auto negrito = [](QWidget *w) {
            QFont f = w->font();
            f.setBold(true);
            f.setPointSizeF(13.5);
            w->setFont(f);
        };
        kit::colocar(DIRARQUIVONFE, 240, 240, 3975, 315);
        kit::colocar(LBLARQUIVOV, 4320, 240, 7095, 375);
        LBLARQUIVOV->setStyleSheet(QStringLiteral("background-color: #ffc0ff"));
        kit::colocar(File1, 4320, 720, 7095, 2820);
        legenda(QStringLiteral("TIPO DE ARQUIVO"), 4320, 3600, 1455, 315);
        kit::colocar(CMBTIPODEARQUIVO, 5880, 3600, 5415, 315);
        legenda(QStringLiteral("DIRETORIO:"), 240, 3960, 1455, 435);
        kit::colocar(LBLARQUIVONFE, 1800, 3960, 9615, 435);
        negrito(LBLARQUIVONFE);
        const struct {
            const char *titulo;
            QLabel *valor;
            int esquerda, topo, largura;
        } linhas[] = {{"UF", LBLUF_XML, 240, 4440, 615},
                      {"AAMM", LBLMESANO, 840, 4440, 855},
                      {"CHAVE DE ACESSO", LBLCHAVEACESSO, 1680, 4440, 7695},
                      {"NOTA FISCAL", LBLNOTAFISCAL, 9360, 4440, 2175},
                      {"CNPJ", LBLCNPJ, 240, 5040, 2415},
                      {"TIPO DE RAZAO", LBLTIPORAZAO, 2640, 5040, 2175},
                      {"RAZAO SOCIAL DO EMITENTE", LBLRAZAOSOCIAL, 4800, 5040, 6735}};
        for (const auto &l : linhas) {
            legenda(QString::fromLatin1(l.titulo), l.esquerda, l.topo, l.largura, 240);
            kit::colocar(l.valor, l.esquerda, l.topo + 240, l.largura, 375);
            negrito(l.valor);
        }
        // Its height, and its width as far as the window's margins let it:
        // never narrower than its widest row.
        for (QGroupBox *f : {FRAARQUIVO, FRAVISUALIZAR}) {
            f->setFixedHeight(kit::px(5775));
            f->setMinimumWidth(kit::px(11535));
            f->setMaximumWidth(kit::px(11655));
        }
        kit::colocar(webTarget, 120, 240, 11415, 5355);
    } else {
        auto *g = new QGridLayout(FRAARQUIVO);
        g->addWidget(new QLabel(QStringLiteral("DIRETORIO:"), FRAARQUIVO), 0, 0);
        g->addWidget(LBLARQUIVONFE, 0, 1);
        g->addWidget(DIRARQUIVONFE, 0, 2);
        g->addWidget(File1, 1, 0, 1, 3);
        g->addWidget(new QLabel(QStringLiteral("TIPO DE ARQUIVO"), FRAARQUIVO), 2, 0);
        g->addWidget(CMBTIPODEARQUIVO, 2, 1, 1, 2);
        int r = 3;
        // A caption and the value beside it, one row each.
        auto info = [&](const QString &cap, QLabel *l) {
            g->addWidget(kit::rotulo(FRAARQUIVO, nullptr, cap), r, 0);
            g->addWidget(l, r++, 1, 1, 2);
        };
        info(QString(), LBLARQUIVOV);
        info(QStringLiteral("UF"), LBLUF_XML);
        info(QStringLiteral("AAMM"), LBLMESANO);
        info(QStringLiteral("CNPJ"), LBLCNPJ);
        info(QStringLiteral("NOTA FISCAL"), LBLNOTAFISCAL);
        info(QStringLiteral("CHAVE DE ACESSO"), LBLCHAVEACESSO);
        info(QStringLiteral("TIPO DE RAZAO"), LBLTIPORAZAO);
        info(QStringLiteral("RAZAO SOCIAL DO EMITENTE"), LBLRAZAOSOCIAL);
        (new QVBoxLayout(FRAVISUALIZAR))->addWidget(webTarget);
    }
    areaTrabalho()->layout()->addWidget(FRAARQUIVO);
    areaTrabalho()->layout()->addWidget(FRAVISUALIZAR);
    FRAARQUIVO->hide();
    FRAVISUALIZAR->hide();
    connect(DIRARQUIVONFE, &QPushButton::clicked, this, [this] {
        rotina("DIRARQUIVONFE_Change", [this] {
            const QString arq = dialogs().abrirArquivo(QStringLiteral("DIRETORIO"), LBLARQUIVONFE->text(),
                                                       QStringLiteral("*.XML"));
            if (!arq.isEmpty()) pastaEscolhida(QFileInfo(arq).absolutePath());
        });
    });
    connect(File1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *i) { rotina("File1_Click", [this, i] { File1_Click(i->text()); }); });
}

void TelaEntidade::pastaEscolhida(const QString &pasta) {
    LBLARQUIVONFE->setText(pasta);
    File1->clear();
    const QStringList arqs = QDir(pasta).entryList({QStringLiteral("*.XML"), QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
    File1->addItems(arqs);
    LBLARQUIVO.clear();
    LBLARQUIVOV->clear();
    LBLARQUIVOV->hide();
}

void TelaEntidade::File1_Click(const QString &arquivo) {
    LBLARQUIVO = arquivo;
    LBLARQUIVOV->setText(arquivo);
    LBLARQUIVOV->show();
    m_caminho = QDir(LBLARQUIVONFE->text()).filePath(arquivo);
    // The file is read once, here: the preview shows this reading.
    m_nfe = lerNfe(m_caminho);
    // The key is the invoice's own (its "infNFe Id", or its protocol's
    // "chNFe"): a file can be renamed at will. Only a file that holds none
    // is taken by the key in its name ("NFe<key>.xml", "<key>-procNFe.xml").
    // Either counts only whole, with its check digit; a name that carries
    // another key than the invoice's, and an invoice that states its key
    // with a wrong check digit, say so beside the name.
    const QString daNota = m_nfe.chave;
    const QString doNome = chaveDoNome(arquivo);
    QString chave = daNota;
    if (chave.isEmpty() && m_nfe.chaveErrada.isEmpty() && chaveNfeValida(doNome)) chave = doNome;
    QString nome = arquivo;
    if (!m_nfe.chaveErrada.isEmpty())
        nome += QStringLiteral(" - A CHAVE DE ACESSO DESTA NOTA (") + m_nfe.chaveErrada +
                QStringLiteral(") TEM O DÍGITO VERIFICADOR ERRADO");
    if (!daNota.isEmpty() && !doNome.isEmpty() && doNome != daNota)
        nome += QStringLiteral(" - A CHAVE NO NOME DO ARQUIVO (") + doNome + QStringLiteral(") NÃO É A CHAVE DESTA NOTA");
    LBLARQUIVOV->setText(nome);
    LBLUF_XML->setText(chave.mid(0, 2));
    LBLMESANO->setText(chave.mid(2, 4));
    LBLCNPJ->setText(chave.mid(6, 14));
    LBLNOTAFISCAL->setText(chave.mid(25, 9));
    LBLCHAVEACESSO->setText(chave);
    // The lookup and the copy are routines of their own: where the member
    // keeps a code for them, a failure there is recorded under it.
    rotina("VERIFICAR_RAZAO", [this] { VERIFICAR_RAZAO(); });
    BTVER->show();
}

void TelaEntidade::VERIFICAR_RAZAO() {
    const QString digitos = LBLCNPJ->text();
    // A file name without a key does not count as the firm's own invoice.
    if (!digitos.isEmpty() && digitos == cnpjDaEmpresa(banco(QStringLiteral("CONFDRU")))) {
        LBLTIPORAZAO->setText(QStringLiteral("EMPRESA"));
        LBLRAZAOSOCIAL->clear();
        return;
    }
    const EmitenteCadastrado e = procurarEmitente(banco(QStringLiteral("KORVANDE")), digitos, perfil().emitentePeloCpf);
    LBLTIPORAZAO->setText(e.tipo);
    LBLRAZAOSOCIAL->setText(e.razaoSocial);
    LBLCRS = e.crs;
    LBLCMZ = e.cmz;
}

void TelaEntidade::BTVER_Click() {
    // What the file's pick read (a file is read once).
    if (!m_nfe.ok) MsgBox(m_nfe.erro);
    else {
        webTarget->setPlainText(m_nfe.texto);
        webTarget->show();
    }
    FRAARQUIVO->hide();
    FRAVISUALIZAR->show();
    BTVER->hide();
    BTCancel->show();
    if (LBLTIPORAZAO->text() != perfil().tipoRazao) {
        if (m_nfe.ok) rotina("GRAVAR_XMLCADASTRO", [this] { copiarEmitente(); });
        BTCADASTRAR->show();
    }
}

void TelaEntidade::copiarEmitente() {
    const EmitenteNfe &e = m_nfe.emitente;
    // Texts are copied up to the width of the field they go into.
    auto copia = [](QLineEdit *t, const QString &v) {
        if (!v.isEmpty()) t->setText(v.left(t->maxLength()));
    };
    // The issuer's CPF is not copied: a person is made so on the screen.
    if (!e.CNPJ.isEmpty()) MSKCNPJ->setMaskText(formatarDireita(e.CNPJ, QStringLiteral("@@.@@@.@@@/@@@@-@@")));
    copia(TXTNOMECLIENTE, e.xNome);
    copia(TXTFANTASIA, e.xFant);
    // A house number longer than the field is not copied (a cut number would be another house).
    if (!e.nro.isEmpty() && e.nro.size() <= endPrincipal->TXTNUMERO->maxLength()) endPrincipal->TXTNUMERO->setText(e.nro);
    copia(endPrincipal->TXTCOMPLEMENTO, e.xCpl);
    if (!e.CEP.isEmpty()) {
        endPrincipal->MSKCEP->setMaskText(formatarDireita(e.CEP, QStringLiteral("@@@@@-@@@")));
        endPrincipal->LBLIDcep = QString::number(servicos::BUSCAR_CODIGO(endPrincipal->MSKCEP->Text(), QStringLiteral("ZTR_CEP"),
                                                                         QStringLiteral("CEP"), QStringLiteral("IDcep")));
        if (endPrincipal->LBLIDcep == QLatin1String("0")) {
            endPrincipal->LBLIDcep.clear();
            MsgBox(QStringLiteral("CEP ,NÃO LOCALIZADO NO CADASTRO DE CEP ATUAL ,VERIQUE O CEP NA PAGINA DO CORREIOS E "
                                  "ATUALIZE O CADASTRO -PARA ACESSAR O CADASTRO TECLE O BOTAO CEP !"));
        } else {
            MOSTRAR_CEP();
        }
    }
    copia(TXTIE, e.IE);
}

void TelaEntidade::BTCADASTRAR_Click() {
    // The key the issuer lookup found is another register's row: the record
    // now included has none yet, so nothing (contacts, phones) hangs on it.
    LBLCRS.clear();
    LBLCRSVISIVEL->clear();
    LBLPROCESSO = QStringLiteral("CADASTRAR");
    INICIAR_TELA();
    const EmitenteNfe &e = m_nfe.emitente;
    // The layout set the complement kind back to "S/COMPLEMENTO", which
    // empties its text: a kind "without complement" is never stored with one.
    // The invoice's complement has no kind of the register's list, so it is
    // not kept: the user is told before the record can be saved.
    if (!e.xCpl.isEmpty())
        MsgBox(QStringLiteral("O COMPLEMENTO DO ENDEREÇO DO EMITENTE NA NOTA FISCAL (") + e.xCpl +
                   QStringLiteral(") NÃO FOI COPIADO PARA O CADASTRO: ESCOLHA O TIPO DE COMPLEMENTO E INFORME O "
                                  "COMPLEMENTO ANTES DE SALVAR !"),
               Botoes::Ok, Icone::Exclamacao);
}

}  // namespace korv
